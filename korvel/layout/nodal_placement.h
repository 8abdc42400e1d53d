#pragma once
// The nodal diagram: every department on one node of a small square grid,
// the one with the highest closeness total at the centre, the others drawn
// towards the departments they relate to, code by code from A to X.

#include "console/console.h"
#include "korvel/state/problem_state.h"

namespace korvel {

/// NodalSize = the smallest S with S × S ≥ DeptCount; NodalCentre (2, 2)
/// below S = 4, else (3, 3); one department sits at (1, 1).
void ComputeNodalSize(const ProblemState& ps, PlantLayout& out);

/// ComputeNodalSize; the first computation after a yes to the save question
/// also writes the size to the nodal-size file (a failure is reported).
void SizeNodalDiagram(ProblemState& ps, console::Console& con);

/// CurrentCentre = the first department of highest SelectValue among 1..n,
/// or among PlacementOrder (1..n) once SelectFromPlaced is on.
void PickCentre(PlantLayout& out, int n);

/// Candidates (1..CandidateCount) = the departments whose RelValue with d is
/// v: the higher-numbered ones first, then the lower, each ascending.
void FindRelated(const ProblemState& ps, PlantLayout& out, int v, int d);

/// Puts each of the first m candidates that is not yet placed on the free
/// node of least weighted distance to the placed departments.
void PlaceCandidates(const ProblemState& ps, PlantLayout& out, int m);

/// The seven passes (A, E, I, O, U, X, X) that put the departments on the
/// diagram, around the ones the user fixed when FixPending is on.
void PlaceDepartments(const ProblemState& ps, PlantLayout& out);

}  // namespace korvel
