/*
 * Finds the simplest fraction in an interval with its rank, and writes both on one line.
 * answersimplest keeps the continued fraction only for --info, where descentruns turns its terms
 * into the runs that descenttext prints.
 */
#include "simplestfraction.h"

#include "nodetext.h"
#include "runsign.h"
#include "runtext.h"

namespace cli {

namespace big = cw::big;

SimplestAnswer answersimplest(const big::Interval& within, const Mode& mode)
{
    const std::uint64_t limit = mode.unbounded ? unboundeddepth : cw::maxdepth;
    SimplestAnswer answer;
    if (mode.info) {
        answer.found = big::simplest(within);
        answer.fraction = answer.found->fraction;
        // Past the limit the rank stays empty and no index is built.
        if (answer.found->depth <= limit)
            answer.rank = big::terms2index(answer.found->continuedfraction, limit, mode.order);
    } else {
        answer.fraction = big::simplestfraction(within);
        answer.rank = big::fraction2index(answer.fraction.nom, answer.fraction.denom, limit, mode.order);
    }
    // Both ways yield an index, which counts from 1; the rank counts from 0.
    if (answer.rank)
        --*answer.rank;
    return answer;
}

std::vector<DescentRun> descentruns(const big::Simplest& found)
{
    std::vector<DescentRun> runs;
    const auto& terms = found.continuedfraction;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        // Terms 3, 7, 16 give R×3 L×7 R×15, as the last term loses one. For 1/2, terms 0 and 2,
        // the empty R run is dropped and L×1 remains.
        big::Int length = i + 1 == terms.size() ? big::Int(terms[i] - 1) : terms[i];
        if (length != 0)
            runs.push_back({i % 2 == 0 ? 'R' : 'L', std::move(length)});
    }
    return runs;
}

std::string descenttext(const big::Simplest& found)
{
    if (found.depth == 0)
        return "-";
    std::string text;
    cw::appendruns(
        text, descentruns(found), [](const DescentRun& run) { return run.step; },
        [](std::string& out, const big::Int& n) { out += n.get_str(); });
    return text;
}

void writesimplest(const big::Interval& within, const Mode& mode, Output& out)
{
    const SimplestAnswer answer = answersimplest(within, mode);
    writefraction(answer.fraction, out);
    out.put(' ');
    if (answer.rank)
        out.append(answer.rank->get_str());
    else
        out.put('-');
    out.put(' ');
    writefraction(within.lo, out);
    out.append("..");
    writefraction(within.hi, out);
    if (!mode.info)
        return;
    out.append(", depth ");
    // found is set only with --info, so this must stay behind the return above.
    out.append(answer.found->depth.get_str());
    out.append(", descent ");
    appendruns(out, descenttext(*answer.found), mode.runsign);
}

} // namespace cli
