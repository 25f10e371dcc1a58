// The surface drawing driver: DrawSurface is the one entry through which the
// current surface of the Surfaces category is drawn. It sends implicit
// surfaces and voxel densities to their renderers, rebuilds the lazy tables
// and the grid of the current surface when they are not valid, and draws the
// grid as a point cloud, a wireframe or painted patches (the painter,
// PainterSort.h), by the display style.
#pragma once

// Draws the current surface into the current port and the update buffer.
void DrawSurface();
// What DrawSurface builds before it draws, built without drawing: the grid of
// a surface made from its formulas (the lazy tables first), the body of
// constant width placed in its support box, the point cloud of a grid or an
// implicit surface shown as one. A surface chosen, or its parameters
// confirmed, with Option held is not drawn: it holds then what its drawing
// takes, so that a save holds the state the open's drawing makes.
void BuildSurfaceUndrawn();
// The parts of DrawSurface that other drawings reach.
void CreateSpecialVariables();
void RenderMySurfaceInPatchStyle();
// wantClean: clear the picture first; false draws over what is there (the
// background copied in while morphing).
void RenderMySurfaceInPointCloudStyle(bool wantClean);
void RenderMySurfaceAsPointCloud();
void RenderMySurfaceInWireframeStyle(bool wantClean);
