/*
 * Finds a cell's neighbours by index arithmetic, dropping those beyond an edge.
 */
#include "rules/Capture.h"

namespace rules {

std::vector<int> neighboursOf(int cell, int side) {
    std::vector<int> cells;
    if (cell < 0 || cell >= side * side)
        return cells;
    if (cell >= side)
        cells.push_back(cell - side);
    if (cell + side < side * side)
        cells.push_back(cell + side);
    // Cell 3 on side 3 starts a row, so 2 is excluded.
    if (cell % side != 0)
        cells.push_back(cell - 1);
    if ((cell + 1) % side != 0)
        cells.push_back(cell + 1);
    return cells;
}

} // namespace rules
