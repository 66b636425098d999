/*
 * Turns argv into a Command in one pass from left to right, and throws UsageError for a line that
 * cannot be carried out. parse sorts each argument into an item, the end mark, a long option or
 * short letters; the option readers fill in the Command they are handed, and a long option may
 * move parse's index on to take its value. Most clashes between options are looked for after the
 * whole line is read, so the options may come in different orders. The Farey sequence is built
 * last. Items and the range are views into argv, which must outlive the Command.
 */
#include "args.h"

#include "fareymode.h"
#include "orders.h"

namespace cli {

namespace {

// One literal, printed as it stands: the limits, option names and examples in it are not derived
// from the code. A change to an option below, or to a limit such as the largest N that readorder
// takes from farey::maxorder, has to be made here by hand too.
constexpr std::string_view usagetext
    = "Usage: cwrank [OPTION]... [ITEM]...\n"
      "       cwrank [OPTION]... --range A..B\n"
      "Converts between fractions and their ranks in the Calkin-Wilf tree.\n"
      "A fraction a/b gives its rank; a plain number gives the fraction at that rank.\n"
      "A path from the root in the --tree order (LRL, or a run at a time as --info\n"
      "writes it: Rx3 Lx2, Rx3L, the sign x or the multiplication sign) or the\n"
      "index in binary after 0b (0b1010, as --bits writes it, its leading 1\n"
      "included) names a node, and is answered as the node's rank is. The root's\n"
      "path is empty: 0b1 or rank 0 names the root.\n"
      "Without items, reads one item per line from standard input; an empty line\n"
      "gives an empty line (an empty argument is refused). An item '-' reads the lines\n"
      "of standard input in its place. From a terminal or a pipe each line is\n"
      "answered as soon as no more input is ready; at a terminal one Ctrl+D ends\n"
      "the input.\n"
      "\n"
      "  --info         print fraction, rank, depth, parent, children, path and\n"
      "                 continued fraction of each item\n"
      "  --unbounded    any depth up to 100000000 (ranks of up to 10^8 bits),\n"
      "                 not only the window's 62; items up to 42000000 characters,\n"
      "                 paths and bits up to 500000003, so every answer reads back\n"
      "  --tree=T       ranks in the breadth-first order of tree T: cw Calkin-Wilf\n"
      "                 (default), sb Stern-Brocot, ayt Andreev-Yu-Ting, hcs\n"
      "                 Hanna-Czyz-Self, bird Bird, drib Drib, l L (Luschny's, 0/1\n"
      "                 at rank 0); parent, children and path in that tree\n"
      "  --range A..B   print the fractions of ranks A to B, one a line (once)\n"
      "  --approx       read each item as a number X (3.14159, 1.5e-3, 355/113) and\n"
      "                 list its best fractions by increasing denominator, each as\n"
      "                 fraction, rank and difference from X, to X itself; an\n"
      "                 empty line ends each list. 'cwrank --approx 0.6' lists\n"
      "                 1/1 0 +4.00e-1, 1/2 1 -1.00e-1, 2/3 5 +6.67e-2, 3/5 9 0\n"
      "  --max-denominator N  with --approx, list denominators up to N only\n"
      "  --last         with --approx, only the last fraction of each list: the\n"
      "                 closest to X with a denominator up to N, computed alone\n"
      "  --convergents  with --approx, only the convergents of X's continued fraction\n"
      "  --no-rank      with --approx, each fraction and its difference, no rank\n"
      "  --simplest     read each item as a number X (0.1667) standing for every\n"
      "                 number that rounds to it, a half up, [0.16665, 0.16675)\n"
      "                 (so 0.2 gives 1/5), or as a closed\n"
      "                 interval A..B of exact numbers, and print the fraction with\n"
      "                 the smallest denominator in it, its rank and the interval;\n"
      "                 with --info also its depth and the descent to it:\n"
      "                 'cwrank --simplest 0.1667' prints 1/6 31 3333/20000..667/4000\n"
      "  --farey N      ranks in the Farey sequence F_N (the fractions p/q from 0/1\n"
      "                 to 1/1 in lowest terms with q <= N, increasing; 0/1 has rank\n"
      "                 0), N from 1 to 4398046511104; with --info also both\n"
      "                 neighbours and the mediant first found between it and each,\n"
      "                 with the N where it appears: 'cwrank --farey 5 2/5' prints 4\n"
      "  --count        with --farey, print the number of terms of F_N\n"
      "  --bits         after each rank or fraction, its index (rank + 1) in binary:\n"
      "                 a 1, then the path from the root, 0 left and 1 right\n"
      "  --next, --prev  for each rank or fraction, the fraction after or before it\n"
      "                 in the --tree order (its rank plus or minus 1)\n"
      "  --json         write one JSON object per input line (or rank of --range):\n"
      "                 source, number, item, read_as, then the answer, or message\n"
      "                 and reason; each field one type, left out when it has\n"
      "                 nothing to hold; integers exact (jq 1.6 rounds past 2^53)\n"
      "  --             end the options; every later argument is an item (an item\n"
      "                 that starts with '-' goes after it)\n"
      "  -h, --help     print this help and exit\n"
      "  -v, --version  print the version and exit (short options combine: -hv)\n"
      "\n"
      "A refused item gives an empty output line and a message on standard error:\n"
      "the window's message, then why, as in\n"
      "  cwrank: argument 1: '64/1': illegale breuk: depth 63 is beyond the limit 62\n"
      "  of the default mode (--unbounded has no such limit)\n"
      "The hint stands only where --unbounded answers the item.\n"
      "Items longer than 1000 characters (42000000 with --unbounded, 500000003 for a\n"
      "path or bits) are refused unread.\n"
      "A run of steps takes the multiplication sign of the locale's character set,\n"
      "or x where it has none: R x 3 is written Rx3 under LC_ALL=C.\n"
      "Exit status: 0 when every item converted, 1 when some were refused, 2 for a\n"
      "usage error, 3 when reading or writing failed.\n"
      "CWRANK_CORES=N in the environment runs the workers as on N cores.\n";

// The value of "--name=value" or "--name value"; arg is "--name..." already.
std::string_view value(std::string_view arg, std::string_view name, int& i, int argc, char* argv[])
{
    // A longer arg has its '=' right after the name, as isoption has checked, so the value starts
    // one further: "--tree=sb" with the 6 characters of "--tree" gives what follows position 7,
    // "sb". "--tree=" gives an empty value and does not fall back on the next argument.
    if (arg.size() > name.size())
        return arg.substr(name.size() + 1);
    if (i + 1 >= argc)
        throw UsageError {"option '" + std::string(name) + "' needs a value"};
    // i is parse's own loop index, so stepping it here keeps the value from being read again as an
    // item or an option. The next argument is taken whatever it looks like, even when it starts
    // with '-'.
    return argv[++i];
}

bool isoption(std::string_view arg, std::string_view name)
{
    // The character after the name must be '=', so that "--rangefoo" is not taken for --range and
    // ends as an unknown option. The length is compared first, which keeps arg[name.size()] within
    // the text.
    return arg == name || (arg.size() > name.size() && arg.substr(0, name.size()) == name && arg[name.size()] == '=');
}

// "-hv" as "-h -v"; any other letter is no option.
void shortoptions(std::string_view arg, Command& command)
{
    // Letters are applied one by one until one is unknown; the message then quotes the whole
    // argument, not the letter. A negative number such as "-5" ends up here too, hence the hint
    // about '--'.
    for (const char letter : arg.substr(1)) {
        if (letter == 'h')
            command.help = true;
        else if (letter == 'v')
            command.version = true;
        else
            throw UsageError {
                "unknown option '" + std::string(arg) + "' (an item that starts with '-' goes after '--')"};
    }
}

// A long option, its value taken from the next argument where it has one.
void longoption(std::string_view arg, int& i, int argc, char* argv[], Command& command)
{
    // Options without a value are compared whole, so "--info=1" matches none of them and is
    // refused as unknown. --help and --version only set a flag: the rest of the line is still read
    // and checked, and can still throw.
    if (arg == "--help") {
        command.help = true;
    } else if (arg == "--version") {
        command.version = true;
    } else if (arg == "--info") {
        command.mode.info = true;
    } else if (arg == "--unbounded") {
        command.mode.unbounded = true;
    } else if (isoption(arg, "--tree")) {
        const auto tree = value(arg, "--tree", i, argc, argv);
        const auto order = cw::orderofkey(tree);
        // An unknown key gives no order; the message then lists the keys that exist.
        if (!order)
            throw UsageError {"unknown tree '" + std::string(tree) + "' (" + std::string(cw::orderkeys()) + ")"};
        command.mode.order = *order;
        // Remembered apart from the order, because --tree=cw names the default and would leave no
        // trace in the mode, while --farey has to refuse any --tree, that one included.
        command.treechosen = true;
    } else if (isoption(arg, "--range")) {
        // A second --range would replace the first without a word, so it is refused. Only the text
        // is kept here; its bounds are not read yet.
        if (command.range)
            throw UsageError {"--range goes once"};
        command.range = value(arg, "--range", i, argc, argv);
    } else if (arg == "--approx") {
        command.mode.approx = true;
    } else if (arg == "--last" || arg == "--convergents") {
        const ApproxPick pick = arg == "--last" ? ApproxPick::last : ApproxPick::convergents;
        // Both options share one field, so a clash has to be caught before the second overwrites
        // the first; checkcombination could no longer see it. Giving the same option twice is
        // harmless: "--last --last" passes, "--last --convergents" throws.
        if (command.mode.rows != ApproxPick::all && command.mode.rows != pick)
            throw UsageError {"--last and --convergents do not go together"};
        command.mode.rows = pick;
    } else if (arg == "--next" || arg == "--prev") {
        const Step step = arg == "--next" ? Step::next : Step::prev;
        // The same rule as for --last and --convergents: one field, so a repeat passes and the
        // opposite direction throws.
        if (command.mode.step != Step::none && command.mode.step != step)
            throw UsageError {"--next and --prev do not go together"};
        command.mode.step = step;
    } else if (arg == "--no-rank") {
        command.mode.norank = true;
    } else if (arg == "--simplest") {
        command.mode.simplest = true;
    } else if (arg == "--bits") {
        command.mode.bits = true;
    } else if (arg == "--json") {
        command.mode.json = true;
    } else if (isoption(arg, "--farey")) {
        const auto text = value(arg, "--farey", i, argc, argv);
        const auto order = readorder(text);
        // readorder explains its own refusals, and its text becomes the usage message unchanged.
        if (!order.order)
            throw UsageError {order.why};
        // Only the number is stored, so with --farey given twice the last one counts and no
        // sequence is built for the first.
        command.fareyorder = *order.order;
    } else if (arg == "--count") {
        command.mode.count = true;
    } else if (isoption(arg, "--max-denominator")) {
        const auto text = value(arg, "--max-denominator", i, argc, argv);
        const auto n = cw::big::readnumber(text);
        // Text that is no number and the number 0 are refused alike. The value is lifted to GMP,
        // so a bound beyond 64 bits is accepted.
        if (!n || cw::big::lifted(*n) < 1)
            throw UsageError {"--max-denominator needs a whole number of at least 1, not '" + std::string(text) + "'"};
        command.mode.maxdenominator = cw::big::lifted(*n);
    } else {
        throw UsageError {"unknown option '" + std::string(arg) + "'"};
    }
}

// Runs once all arguments are in, so "--last --approx" is judged just as "--approx --last". The
// first rule broken is the one reported.
void checkcombination(const Command& command)
{
    if (command.range && !command.items.empty())
        throw UsageError {"--range takes no items"};
    if (command.range && command.mode.approx)
        throw UsageError {"--range and --approx do not go together"};
    if (command.mode.maxdenominator && !command.mode.approx)
        throw UsageError {"--max-denominator goes with --approx"};
    // These change how the rows of --approx are picked or written, so without it they would have
    // no effect; they are refused instead of being ignored.
    if ((command.mode.rows != ApproxPick::all || command.mode.norank) && !command.mode.approx)
        throw UsageError {"--last, --convergents and --no-rank go with --approx"};
    if (command.mode.simplest && (command.mode.approx || command.range))
        throw UsageError {"--simplest goes with neither --approx nor --range"};
    if (command.mode.step != Step::none && (command.mode.approx || command.mode.simplest || command.range))
        throw UsageError {"--next and --prev go with ranks and fractions, not with --approx, --simplest or --range"};
    if (command.mode.bits && (command.mode.approx || command.mode.simplest))
        throw UsageError {"--bits goes with ranks and fractions, not with --approx or --simplest"};
    if (command.fareyorder
        && (command.mode.approx || command.mode.simplest || command.mode.bits || command.mode.unbounded
            || command.treechosen))
        throw UsageError {"--farey goes with --info, --json, --range and --count only"};
    // The count is one answer for the whole sequence: it needs an N and leaves no place for items
    // or a range.
    if (command.mode.count && (!command.fareyorder || command.range || !command.items.empty()))
        throw UsageError {"--count goes with --farey, without items or --range"};
}

} // namespace

Command parse(int argc, char* argv[])
{
    Command command;
    bool optionsdone = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // The test for an empty argument comes before arg[0] is read. A lone "-" is an item,
        // standing for standard input, so shortoptions gets at least one letter. After "--"
        // everything is an item, even a second "--": in "-- --info -- 1/2" the last three
        // arguments are items.
        if (optionsdone || arg.empty() || arg[0] != '-' || arg == standardinput)
            command.items.push_back(arg);
        else if (arg == "--")
            optionsdone = true;
        else if (arg.substr(0, 2) == "--")
            longoption(arg, i, argc, argv, command);
        else
            shortoptions(arg, command);
    }
    // Has to come before the sequence is built, so that a line refused for its combination does
    // not first pay for a large N.
    checkcombination(command);
    // Built once the line is known to be good: its cost grows with N.
    if (command.fareyorder)
        command.mode.farey = std::make_shared<const cw::farey::Sequence>(*command.fareyorder);
    return command;
}

std::string_view usage()
{
    return usagetext;
}

} // namespace cli
