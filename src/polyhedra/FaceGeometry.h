// Face geometry and face colours of the polyhedra: the outward unit normal
// and the centre of a face, the shading of a face by the headlight, the three
// coloured lights and the ambient light, the anaglyph and grey variants, and
// the face-paint colour of a face by its index.
#pragma once

#include <cstdint>

#include "math/MyTypes.h"
#include "polyhedra/PolyhedraData.h"
#include "toolbox/Rects.h"

// Unit normal (V2 - V1) x (V3 - V2), turned to point away from the origin;
// a face whose first three vertices are collinear faces the eye
// (-ViewDirection, turned likewise).
vector PolygonNormal(const PolygonObject& PG);
// The average of the face's vertices.
vector PolygonCG(const PolygonObject& PG);

// The mix of the four directional terms and the ambient light; a face that
// no light reaches is lit fully by the headlight.
RGBValue AddSources(double R0, double R1, double R2, double R3);
// The shading rule for a normal and a centre; PolygonDirection receives the
// unit direction from the eye to the centre.
RGBColor CurrentLightSourceColor(const vector& Nrml_, const vector& The_CG, vector& PolygonDirection);
RGBColor PolygonLightSourceColor(const PolygonObject& PG);
void ConvertToGray(const RGBColor& MyInRGBColor, RGBColor& MyOutRGBColor);
RGBColor PolygonGrayColor(const PolygonObject& PG);
// Face-paint colour of face I of NumF (CG is not used); NumF = 0 gives the
// current port's fore colour.
RGBColor LocalPolyColor(std::int16_t I, std::int16_t NumF, double CG);
