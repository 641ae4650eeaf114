// How a table shares its width among its columns: each column's minimum and maximum width (and,
// without pixel widths, its percentage) from the cells it holds, then the widths for the room
// the flow offers.
#include <algorithm>

#include "html/document/model/cell.h"
#include "html/document/model/coordinate_limits.h"
#include "html/document/tables/table.h"

namespace tarnivel {

namespace {

// A cell's measurement is held so far inside the coordinate bound that thirty-one columns of it
// add up without overflow.
constexpr int MaxCellMeasure = MaxCoordinate / 64;

// The widest span among the cells of the rows.
int widestSpan(const std::vector<std::unique_ptr<TCellList>>& rows) {
    int widest = 1;
    for (const auto& row : rows)
        for (const auto& cell : row->Cells)
            if (cell) widest = std::max(widest, cell->ColSpan);
    return widest;
}

// Calls visit(cell, column) for every cell that starts a slot, all single-column cells first,
// then those spanning two columns, and so on: wider cells share out what narrower ones left.
template <typename Visit>
void forEachCellBySpan(const std::vector<std::unique_ptr<TCellList>>& rows, Visit visit) {
    const int widest = widestSpan(rows);
    for (int span = 1; span <= widest; ++span)
        for (const auto& row : rows)
            for (int c = 0; c < row->Count(); ++c) {
                TCellObj* entry = row->Cells[static_cast<size_t>(c)].get();
                if (entry && entry->ColSpan == span) visit(*entry, c);
            }
}

// Makes the columns from..from+count-1 add up to at least `need`, growing each in proportion
// to what it has; columns that have nothing share the need evenly.
void growToCover(std::array<int, ThtmlTable::ColumnSlots>& widths, int from, int count, int need) {
    long long sum = 0;
    for (int c = from; c < from + count; ++c) sum += widths[static_cast<size_t>(c)];
    if (sum >= need) return;
    const int missing = static_cast<int>(need - sum);
    if (sum > 0) {
        for (int c = from; c < from + count; ++c) {
            int& w = widths[static_cast<size_t>(c)];
            w += mulDiv(w, missing, static_cast<int>(sum));
        }
        return;
    }
    for (int c = from; c < from + count; ++c) widths[static_cast<size_t>(c)] += missing / count;
    widths[static_cast<size_t>(from + count - 1)] += missing % count;
}

}  // namespace

void ThtmlTable::MeasureCell(Canvas& canvas, TCellObj& cell, int& minWidth, int& maxWidth) const {
    cell.Cell.MeasureWidths(canvas, minWidth, maxWidth);
    const int overhead = CellOverhead();
    minWidth = std::clamp(minWidth + overhead, 0, MaxCellMeasure);
    maxWidth = std::clamp(maxWidth + overhead, 0, MaxCellMeasure);
}

int ThtmlTable::ColumnsSum(const std::array<int, ColumnSlots>& widths, int from, int count) const {
    long long sum = 0;
    for (int c = from; c < from + count; ++c) sum += widths[static_cast<size_t>(c)];
    return clampCoordinate(sum);
}

void ThtmlTable::SumColumns() {
    totalMin_ = ColumnsSum(colMins_, 0, ColumnCount);
    totalMax_ = ColumnsSum(colMaxs_, 0, ColumnCount);
}

void ThtmlTable::MeasureColumns(Canvas& canvas) {
    if (HasPixelWidths)
        MeasureColumnsMinMax(canvas);
    else
        MeasureColumnsPercent(canvas);
    SumColumns();
}

void ThtmlTable::MeasureColumnsMinMax(Canvas& canvas) {
    colMins_.fill(0);
    colMaxs_.fill(0);
    const int overhead = CellOverhead();
    forEachCellBySpan(Rows, [&](TCellObj& cell, int c) {
        const int span = cell.ColSpan;
        int m = 0, M = 0;
        MeasureCell(canvas, cell, m, M);
        if (span > 1) {
            growToCover(colMins_, c, span, m);
            growToCover(colMaxs_, c, span, M);
            return;
        }
        if (cell.GivenWidth > 0 && !cell.GivenPercent) {
            const int given = cell.GivenWidth + overhead;
            if (GridColumnWidth() == 0) m = std::max(m, given);
            M = std::max(M, given);
        } else {
            ++M;
        }
        colMins_[static_cast<size_t>(c)] = std::max(colMins_[static_cast<size_t>(c)], m);
        colMaxs_[static_cast<size_t>(c)] = std::max(colMaxs_[static_cast<size_t>(c)], M);
    });
}

void ThtmlTable::MeasureColumnsPercent(Canvas& canvas) {
    colMins_.fill(0);
    colMaxs_.fill(0);
    ColPercents.fill(0);
    forEachCellBySpan(Rows, [&](TCellObj& cell, int c) {
        const int span = cell.ColSpan;
        int m = 0, M = 0;
        MeasureCell(canvas, cell, m, M);
        const int given = cell.GivenPercent ? cell.GivenWidth : 0;
        if (span == 1) {
            const auto i = static_cast<size_t>(c);
            colMins_[i] = std::max(colMins_[i], m);
            colMaxs_[i] = std::max(colMaxs_[i], M);
            ColPercents[i] = std::max(ColPercents[i], given);
            return;
        }
        int percents = 0, without = 0;
        for (int k = c; k < c + span; ++k) {
            percents += ColPercents[static_cast<size_t>(k)];
            if (ColPercents[static_cast<size_t>(k)] == 0) ++without;
        }
        if (given > 0 || percents > 0) {
            const int share = without > 0 ? std::max(0, (given - percents) / without) : 0;
            const int total = std::max(given, percents);
            const bool scaleUp = without == 0 && percents < given;
            for (int k = c; k < c + span; ++k) {
                const auto i = static_cast<size_t>(k);
                if (scaleUp) ColPercents[i] = mulDiv(ColPercents[i], given, percents);
                if (ColPercents[i] == 0) ColPercents[i] = share;
                colMaxs_[i] = std::max(colMaxs_[i], mulDiv(M, ColPercents[i], total));
                colMins_[i] = std::max(colMins_[i], mulDiv(m, ColPercents[i], total));
            }
            return;
        }
        const int sumMax = ColumnsSum(colMaxs_, c, span);
        const int sumMin = ColumnsSum(colMins_, c, span);
        for (int k = c; k < c + span; ++k) {
            const auto i = static_cast<size_t>(k);
            if (sumMax > 0 && sumMin > 0) {
                colMaxs_[i] = std::max(colMaxs_[i], mulDiv(M, colMaxs_[i], sumMax));
                colMins_[i] = std::max(colMins_[i], mulDiv(m, colMins_[i], sumMin));
            } else {
                colMaxs_[i] = std::max(colMaxs_[i], M / span);
                colMins_[i] = std::max(colMins_[i], m / span);
            }
        }
    });
}

void ThtmlTable::FindColumnWidths(int available) {
    long long room = available;
    bool forced = false;
    if (WidthAttr >= 1) {
        room = WidthPercent ? mulDiv(available, WidthAttr, 100) : WidthAttr;
        if (GridColumnWidth() > 0) room = std::min<long long>(room, available);
        forced = true;
    }
    const int width = static_cast<int>(std::max<long long>(room - CellSpacing, MinGridWidth));
    ColWidths.fill(0);
    squeezed_ = GridColumnWidth() > 0 && totalMin_ > width;
    if (squeezed_) return SqueezeColumns(width);
    if (HasPixelWidths)
        ShareByMinMax(width, forced);
    else
        ShareByPercent(width, forced);
}

void ThtmlTable::SqueezeColumns(int width) {
    // The widest columns give way first: every column keeps its minimum up to a common cap, in
    // whole grid columns, chosen so that the columns fill the width.
    const int column = GridColumnWidth();
    const int overhead = CellOverhead();
    // On the grid a column costs its spacing and both paddings beyond its content, a pixel more
    // than the overhead its content width is reckoned with.
    const int cost = overhead + 1;
    std::array<bool, ColumnSlots> capped{};
    long long room = width;
    int open = 0;
    for (int c = 0; c < ColumnCount; ++c) {
        const auto i = static_cast<size_t>(c);
        capped[i] = colMins_[i] > 0;
        if (capped[i]) {
            ++open;
            room -= cost;
        }
    }
    long long cap = 0;
    for (bool settled = false; open > 0 && !settled;) {
        cap = std::max<long long>(room / open / column * column, column);
        settled = true;
        for (int c = 0; c < ColumnCount; ++c) {
            const auto i = static_cast<size_t>(c);
            if (capped[i] && colMins_[i] - overhead <= cap) {
                capped[i] = false;
                room -= colMins_[i] - overhead;
                --open;
                settled = false;
            }
        }
    }
    for (int c = 0; c < ColumnCount; ++c) {
        const auto i = static_cast<size_t>(c);
        ColWidths[i] = capped[i] ? static_cast<int>(cap) + overhead : colMins_[i];
    }
}

void ThtmlTable::ShareByMinMax(int width, bool forced) {
    if (totalMin_ >= width) {
        ColWidths = colMins_;
        return;
    }
    if (width >= totalMax_ && !forced) {
        ColWidths = colMaxs_;
        return;
    }
    const int extra = width - totalMin_;
    const int range = totalMax_ - totalMin_;
    for (int c = 0; c < ColumnCount; ++c) {
        const auto i = static_cast<size_t>(c);
        if (range > 0)
            ColWidths[i] = colMins_[i] + mulDiv(colMaxs_[i] - colMins_[i], extra, range);
        else if (totalMin_ > 0)
            ColWidths[i] = colMins_[i] + mulDiv(colMins_[i], extra, totalMin_);
        else  // nothing measured anywhere: the forced width is shared evenly
            ColWidths[i] = extra / ColumnCount + (c == ColumnCount - 1 ? extra % ColumnCount : 0);
    }
}

void ThtmlTable::ShareByPercent(int width, bool forced) {
    if (totalMin_ >= width) {
        ColWidths = colMins_;
        return;
    }
    int percentSum = 0;
    for (int c = 0; c < ColumnCount; ++c) percentSum += ColPercents[static_cast<size_t>(c)];
    if ((percentSum > 0 && percentSum < 101) || forced) {
        long long need = 0;
        long long rest = 0;  // the maxima of the columns without a percentage
        for (int c = 0; c < ColumnCount; ++c) {
            const auto i = static_cast<size_t>(c);
            if (ColPercents[i] > 0)
                need = std::max<long long>(need, mulDiv(colMaxs_[i], 100, ColPercents[i]));
            else
                rest += colMaxs_[i];
        }
        if (percentSum > 99)
            need = std::max<long long>(need, rest < 1 ? 0 : 30000);
        else
            need = std::max<long long>(need, (rest * 100 + (100 - percentSum) / 2) / (100 - percentSum));

        if (width >= need) {
            const int target = forced ? width : static_cast<int>(need);
            // More than 100% leaves nothing for the other columns, not less than nothing.
            const int left = std::max(0, mulDiv(target, 100 - percentSum, 100));
            for (int c = 0; c < ColumnCount; ++c) {
                const auto i = static_cast<size_t>(c);
                if (ColPercents[i] > 0)
                    ColWidths[i] = mulDiv(target, ColPercents[i], 100);
                else
                    ColWidths[i] =
                        rest < 1 ? 0 : static_cast<int>((static_cast<long long>(colMaxs_[i]) * left + rest / 2) / rest);
            }
            return;
        }

        // Too narrow for every percentage: drop the ones below their column's minimum and scale
        // the others down until they and the other columns' minima fit. Every round drops or
        // lowers a percentage, so the rounds end.
        for (;;) {
            long long fixed = 0;
            bool any = false;
            for (int c = 0; c < ColumnCount; ++c) {
                const auto i = static_cast<size_t>(c);
                if (ColPercents[i] <= 0) continue;
                const int w = mulDiv(width, ColPercents[i], 100) - 1;
                if (w < colMins_[i]) {
                    ColPercents[i] = 0;
                } else {
                    fixed += w;
                    any = true;
                }
            }
            if (!any) break;
            long long others = 0;
            for (int c = 0; c < ColumnCount; ++c)
                if (ColPercents[static_cast<size_t>(c)] <= 0) others += colMins_[static_cast<size_t>(c)];
            if (fixed + others > width) {
                for (int c = 0; c < ColumnCount; ++c) {
                    int& p = ColPercents[static_cast<size_t>(c)];
                    if (p > 0) p = fixed > 0 ? static_cast<int>(p * (width - others) / fixed) : 0;
                }
                continue;
            }
            for (int c = 0; c < ColumnCount; ++c) {
                const auto i = static_cast<size_t>(c);
                if (ColPercents[i] > 0) colMins_[i] = colMaxs_[i] = mulDiv(width, ColPercents[i], 100);
            }
            SumColumns();
            break;
        }
    }
    StretchBetweenMinAndMax(width);
}

void ThtmlTable::StretchBetweenMinAndMax(int width) {
    if (width < totalMax_ && totalMax_ != totalMin_) {
        for (int c = 0; c < ColumnCount; ++c) {
            const auto i = static_cast<size_t>(c);
            ColWidths[i] = colMins_[i] + mulDiv(colMaxs_[i] - colMins_[i], width - totalMin_, totalMax_ - totalMin_);
        }
    } else {
        ColWidths = colMaxs_;
    }
}

}  // namespace tarnivel
