/*
 * Turns a refusal's code, numbers and hint into one Dutch phrase. The code and the hint each index
 * a table of texts, and one routine puts the numbers into both. Compile-time checks tie the tables
 * to their enums, so the lookup is a plain index.
 */
#include "dutchreasons.h"

#include <iterator>

namespace {

using cw::big::Hint;
using cw::big::Why;

struct Wording {
    Why code;
    QStringView text; // %1 and %2 stand for the reason's numbers
};

// Each entry names its code, so that the table is checked against the enum
// instead of being tied to it by position alone. cwrank's own refusals are
// worded too, so that every code reads in Dutch.
constexpr Wording wordings[] = {
    {Why::empty, u"leeg"},
    {Why::negativesign, u"een minteken"},
    {Why::notanumber, u"geen getal"},
    {Why::zero, u"nul"},
    {Why::zerodenominator, u"de noemer is nul"},
    {Why::twoslashes, u"meer dan één schuine streep"},
    {Why::toomanydigits, u"uitgeschreven meer dan %1 cijfers"},
    {Why::twointervals, u"meer dan één \"..\""},
    {Why::endsreversed, u"het eerste eind boven het tweede"},
    {Why::numeratorempty, u"de teller is leeg"},
    {Why::numeratornotanumber, u"de teller is geen getal"},
    {Why::denominatorempty, u"de noemer is leeg"},
    {Why::denominatornotanumber, u"de noemer is geen getal"},
    {Why::zeroterm, u"een term is nul"},
    {Why::commonfactor, u"beide termen zijn deelbaar door %1"},
    {Why::toodeep, u"diepte %1 ligt voorbij de grens %2 van de gewone werking"},
    {Why::toodeepunbounded, u"diepte %1 ligt voorbij de grens %2 van --unbounded"},
    {Why::toodeepdigits, u"een diepte van %1 cijfers ligt voorbij de grens %2 van --unbounded"},
    {Why::termtoolarge, u"een term boven %1, de grootste van de gewone werking"},
    {Why::rankbeyond, u"voorbij de hoogste rangorde %1 van de gewone werking"},
    {Why::rankbeyonddepth, u"op diepte %1, voorbij de grens %2 van --unbounded"},
    {Why::toolong, u"meer dan %1 tekens"},
    {Why::nonebefore, u"1/1 is de eerste: er is geen breuk ervoor"},
    {Why::noneafter, u"geen breuk erna binnen de grens %1 van de gewone werking"},
    {Why::noneafterunbounded, u"geen breuk erna binnen de grens %1 van --unbounded"},
    {Why::aboveone, u"%1/%2 is groter dan 1"},
    {Why::denominatorabove, u"de noemer %1 is groter dan N = %2"},
    {Why::beyondlastrank, u"voorbij de laatste rangorde %1 van de Farey-rij tot de noemer %2"},
    {Why::rootpath, u"het pad van de wortel is leeg (--info schrijft het als -): 0b1 of rangorde 0 noemt de wortel"},
    {Why::nobinarydigits, u"geen binaire cijfers na 0b"},
    {Why::leadingzero, u"een voorloopnul bij teken %1: een index begint met zijn hoogste bit, 1"},
    {Why::notastep, u"een stap anders dan L of R bij teken %1"},
    {Why::notabit, u"een cijfer anders dan 0 of 1 bij teken %1"},
    {Why::runwithoutcount, u"een herhalingsteken zonder aantal bij teken %1"},
    {Why::zerorun, u"een reeks van nul stappen bij teken %1"},
    {Why::depthabove, u"diepte boven %1 ligt voorbij de grens %2 van de gewone werking"},
    {Why::depthaboveunbounded, u"diepte boven %1 ligt voorbij de grens %2 van --unbounded"},
};

// The lookup goes by position and ignores the entry's own code, so two swapped entries would give
// the wrong text without any error at run time.
constexpr bool inorder()
{
    for (std::size_t i = 0; i < std::size(wordings); ++i)
        if (wordings[i].code != static_cast<Why>(i))
            return false;
    return true;
}

// Checked apart from the order, because a table that lacks its last entries still passes inorder,
// which walks only the entries present.
static_assert(std::size(wordings) == cw::big::whys, "one wording per code");
static_assert(inorder(), "each code's wording at its index");

// The first text is empty, so hint value 0 adds nothing; the others open with a space because they
// are joined straight onto the reason.
constexpr QStringView hints[] = {u"", u" (--unbounded kent die grens niet)", u" (--unbounded leest tot %1)"};
// Takes readsupto as the last hint, so a hint added after it needs this line changed along with a
// new text.
static_assert(std::size(hints) == static_cast<std::size_t>(Hint::readsupto) + 1, "one wording per hint");

QString digits(const cw::big::ReasonNumber& n)
{
    // A 64-bit value goes through Qt; a big integer writes its own digits and need not fit a
    // machine type.
    if (const auto* small = std::get_if<std::uint64_t>(&n))
        return QString::number(*small);
    return QString::fromStdString(std::get<cw::big::Int>(n).get_str());
}

// The text with %1 and %2 replaced by the numbers.
QString fill(QStringView text, const cw::big::ReasonNumber* numbers)
{
    QString out;
    for (auto at = text.indexOf(u'%'); at >= 0; at = text.indexOf(u'%')) {
        out += text.first(at);
        // The character after the percent sign gives the index, "%1" number 0 and "%2" number 1. A
        // text may therefore hold no other percent sign, and no placeholder beyond the numbers its
        // caller passes.
        out += digits(numbers[text[at + 1].unicode() - u'1']);
        // Drops the percent sign and one digit; the search goes on in the rest of the text, never
        // in digits already put in.
        text = text.sliced(at + 2);
    }
    out += text;
    return out;
}

} // namespace

QString dutchreason(const cw::big::Reason& why)
{
    // The hint is filled on its own, since its %1 means this number and not the reason's first. As
    // an array of one, it allows a hint text no %2.
    const cw::big::ReasonNumber hintnumber {why.hintnumber};
    return fill(wordings[static_cast<std::size_t>(why.code)].text, why.numbers.data())
        + fill(hints[static_cast<std::size_t>(why.hint)], &hintnumber);
}
