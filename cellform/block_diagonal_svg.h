#pragma once
// The block-diagonal picture as an SVG image.

#include <string>
#include <vector>

#include "cellform/block_diagonal.h"
#include "cellform/incidence.h"

namespace cellform {

/// The picture of BlockDiagonalText as the lines of an SVG image.
std::vector<std::string> BlockDiagonalSvg(const Incidence& matrix, const std::vector<CellBand>& bands,
                                          const std::vector<int>& marked);

}  // namespace cellform
