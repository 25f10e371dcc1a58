// Shared set-up of the polyhedron tests: the records allocated, the lights
// created, a fixed view, the derivation flags off and the solids built at
// gg = 1; and the checks every finished polyhedron must pass.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "polyhedra/PolyhedraData.h"

class PolyhedraTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The messages TellUser showed since SetUp.
  static std::vector<std::string>& Messages();
};

// Closed and consistently oriented with outward faces (for a body around the
// origin): each directed edge has one reverse, in another face, with its ends
// swapped; ItsReverse twice is the identity; no directed edge is doubled;
// every vertex lies on a face; Euler's formula; counter-clockwise faces seen
// from outside (positive signed volume, and each face's own normal pointing
// away from the origin when checkFaceNormals).
void ExpectClosedPolyhedron(const Polyhedron& P, const std::string& what, bool checkFaceNormals = true);
// Every geometric edge has the given length (relative tolerance 1e-9);
// length < 0: all edges as long as edge 1.
void ExpectEqualEdges(const Polyhedron& P, double length, const std::string& what, double tolerance = 1e-9);
