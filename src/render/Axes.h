// The coordinate axes drawn with the current object.
//
// Seam: the axes work of the rendering subsystem fills DrawAxes, which draws
// the axes into the current port when VisibleAxes is set (space axes for the
// three-dimensional categories, plane axes otherwise). Until then it draws
// nothing.
#pragma once

void DrawAxes();
