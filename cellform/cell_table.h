#pragma once
// The cells as a table a spreadsheet opens: one row per machine and per
// component, with its cell.

#include <string>
#include <vector>

#include "cellform/partition.h"

namespace cellform {

/// "kind,number,cell", then "machine,m,c" for every machine and
/// "component,k,c" for every component, each in ascending order.
std::vector<std::string> CellTableLines(const CellPartition& cells);

}  // namespace cellform
