// The Dutch words of every reason for a refusal, each number where its
// words put it, and every code with its words.
#include "dutchreasons.h"

#include <QtTest>

#include <cstdint>
#include <set>

namespace {

namespace big = cw::big;
using big::Hint;
using big::Why;

// One case of the table: the name Qt Test prints for it, the reason handed to dutchreason, and the
// exact text expected back. A code may have more than one row, as toomanydigits has with and
// without its hint, but everyCodeHasWords wants at least one for each.
struct Row {
    const char* name;
    // Braced as the code, then its numbers, then a hint and the hint's own number; what a row
    // leaves out takes its default. The numbers stand in the order in which the words use them:
    // {63, 62} for toodeep expects depth 63 past limit 62, so swapping them fails the row.
    big::Reason why;
    // A view owns no text. It works here because the u"" literals live as long as the program; a
    // view of a temporary QString would dangle.
    QStringView words;
};

// Every code with numbers as the window and cwrank meet them; a number beyond
// 64 bits where one can be.
const Row rows[] = {
    {"empty", {Why::empty}, u"leeg"},
    {"negativesign", {Why::negativesign}, u"een minteken"},
    {"notanumber", {Why::notanumber}, u"geen getal"},
    {"zero", {Why::zero}, u"nul"},
    {"zerodenominator", {Why::zerodenominator}, u"de noemer is nul"},
    {"twoslashes", {Why::twoslashes}, u"meer dan één schuine streep"},
    {"toomanydigits", {Why::toomanydigits, {std::uint64_t {1000}}}, u"uitgeschreven meer dan 1000 cijfers"},
    {"toomanydigits with its hint", {Why::toomanydigits, {std::uint64_t {1000}}, Hint::readsupto, 42000000},
        u"uitgeschreven meer dan 1000 cijfers (--unbounded leest tot 42000000)"},
    {"twointervals", {Why::twointervals}, u"meer dan één \"..\""},
    {"endsreversed", {Why::endsreversed}, u"het eerste eind boven het tweede"},
    {"numeratorempty", {Why::numeratorempty}, u"de teller is leeg"},
    {"numeratornotanumber", {Why::numeratornotanumber}, u"de teller is geen getal"},
    {"denominatorempty", {Why::denominatorempty}, u"de noemer is leeg"},
    {"denominatornotanumber", {Why::denominatornotanumber}, u"de noemer is geen getal"},
    {"zeroterm", {Why::zeroterm}, u"een term is nul"},
    {"commonfactor", {Why::commonfactor, {big::Int("123456789012345678901234567890")}},
        u"beide termen zijn deelbaar door 123456789012345678901234567890"},
    {"toodeep", {Why::toodeep, {std::uint64_t {63}, std::uint64_t {62}}, Hint::nolimit},
        u"diepte 63 ligt voorbij de grens 62 van de gewone werking (--unbounded kent die grens niet)"},
    {"toodeepunbounded", {Why::toodeepunbounded, {big::Int("18446744073709551616"), std::uint64_t {100000000}}},
        u"diepte 18446744073709551616 ligt voorbij de grens 100000000 van --unbounded"},
    {"toodeepdigits", {Why::toodeepdigits, {std::uint64_t {21}, std::uint64_t {100000000}}},
        u"een diepte van 21 cijfers ligt voorbij de grens 100000000 van --unbounded"},
    {"termtoolarge", {Why::termtoolarge, {std::uint64_t {18446744073709551615u}}},
        u"een term boven 18446744073709551615, de grootste van de gewone werking"},
    {"rankbeyond", {Why::rankbeyond, {std::uint64_t {9223372036854775806}}},
        u"voorbij de hoogste rangorde 9223372036854775806 van de gewone werking"},
    {"rankbeyonddepth", {Why::rankbeyonddepth, {std::uint64_t {100000001}, std::uint64_t {100000000}}},
        u"op diepte 100000001, voorbij de grens 100000000 van --unbounded"},
    {"toolong", {Why::toolong, {std::uint64_t {1000}}}, u"meer dan 1000 tekens"},
    {"nonebefore", {Why::nonebefore}, u"1/1 is de eerste: er is geen breuk ervoor"},
    {"noneafter", {Why::noneafter, {std::uint64_t {62}}}, u"geen breuk erna binnen de grens 62 van de gewone werking"},
    {"noneafterunbounded", {Why::noneafterunbounded, {std::uint64_t {100000000}}},
        u"geen breuk erna binnen de grens 100000000 van --unbounded"},
    {"aboveone", {Why::aboveone, {big::Int("99999999999999999999"), std::uint64_t {7}}},
        u"99999999999999999999/7 is groter dan 1"},
    {"denominatorabove", {Why::denominatorabove, {std::uint64_t {6}, std::uint64_t {5}}},
        u"de noemer 6 is groter dan N = 5"},
    {"beyondlastrank", {Why::beyondlastrank, {std::uint64_t {3044}, std::uint64_t {100}}},
        u"voorbij de laatste rangorde 3044 van de Farey-rij tot de noemer 100"},
    {"rootpath", {Why::rootpath},
        u"het pad van de wortel is leeg (--info schrijft het als -): 0b1 of rangorde 0 noemt de wortel"},
    {"nobinarydigits", {Why::nobinarydigits}, u"geen binaire cijfers na 0b"},
    {"leadingzero", {Why::leadingzero, {std::uint64_t {3}}},
        u"een voorloopnul bij teken 3: een index begint met zijn hoogste bit, 1"},
    {"notastep", {Why::notastep, {std::uint64_t {2}}}, u"een stap anders dan L of R bij teken 2"},
    {"notabit", {Why::notabit, {std::uint64_t {4}}}, u"een cijfer anders dan 0 of 1 bij teken 4"},
    {"runwithoutcount", {Why::runwithoutcount, {std::uint64_t {3}}}, u"een herhalingsteken zonder aantal bij teken 3"},
    {"zerorun", {Why::zerorun, {std::uint64_t {1}}}, u"een reeks van nul stappen bij teken 1"},
    {"depthabove", {Why::depthabove, {std::uint64_t {18446744073709551615u}, std::uint64_t {62}}},
        u"diepte boven 18446744073709551615 ligt voorbij de grens 62 van de gewone werking"},
    {"depthaboveunbounded",
        {Why::depthaboveunbounded, {std::uint64_t {18446744073709551614u}, std::uint64_t {100000000}}},
        u"diepte boven 18446744073709551614 ligt voorbij de grens 100000000 van --unbounded"},
};

} // namespace

// Both tests read the one table: the first compares the words row by row, the second checks that
// the table leaves no code out.
class DutchReasonsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with the test by the _data suffix and runs it first, so the two must be
    // renamed together.
    void eachCodeWithItsNumbers_data()
    {
        // The column carries just an index, so Row and big::Reason need not be registered as Qt
        // meta types. Its name and type must match the QFETCH below, which is why the std::size_t
        // counter is cast to int before it is streamed.
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < std::size(rows); ++i)
            QTest::newRow(rows[i].name) << static_cast<int>(i);
    }

    // Called once for each index, so one wrong text fails under its own row name and the other
    // rows still run.
    void eachCodeWithItsNumbers()
    {
        QFETCH(int, row);
        // The index needs no range check, since the data function takes it from a loop bounded by
        // std::size(rows).
        const Row& r = rows[row];
        // The whole text is compared, punctuation included. With 1000 and the hint readsupto
        // 42000000, for example, the words of the plain toomanydigits row must come back followed
        // by "(--unbounded leest tot 42000000)".
        QCOMPARE(dutchreason(r.why), r.words.toString());
    }

    // Every code has its row above, and so its Dutch words checked.
    void everyCodeHasWords()
    {
        // A set rather than a count of rows, because toomanydigits has two rows and must count
        // once.
        std::set<Why> seen;
        for (const Row& row : rows)
            seen.insert(row.why.code);
        // A code that is counted in big::whys but has no row makes the sizes differ. The failure
        // shows the two sizes, not which code is absent.
        QCOMPARE(seen.size(), big::whys);
    }
};

// The guiless main starts a QCoreApplication, so the test needs no display. The moc include has to
// stay below the class, as the generated code needs its full definition.
QTEST_GUILESS_MAIN(DutchReasonsTest)
#include "dutchreasons_test.moc"
