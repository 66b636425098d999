#pragma once

#include "commandcodes.h"
#include "display.h"
#include "tree.h"

namespace cw {

// The current fraction and rank, and every command a user can give on them.
// Each command reports its outcome through the display: the fields, the grey
// of the rank field and one status message. The converter owns no window and
// never reads a field except when taking over a typed entry (commitedit).
class Converter {
public:
    struct State {
        Term nom = 1;
        Term denom = 1;
        Rank rank = 0; // after a failed fraction check it no longer matches the fraction
        bool validfraction = true; // the last fraction check was within the depth limit
        friend bool operator==(const State&, const State&) = default;
    };

    explicit Converter(Display& display)
        : display_(display)
    {
    }

    const State& state() const { return state_; }

    void start();
    // Checks the stored fraction and shows its rank, or why it has none.
    void fractionchanged();
    // Shows the fraction at the stored rank.
    void rankchanged();
    // One step of a spin button.
    void stepcommand(StepCode code);
    // A move in the tree, as the main window's buttons have always made it:
    // the terms' own steps, whatever they are. The child moves are refused
    // (silently) only after a failed depth check; a fraction with a common
    // factor moves too (the right child of 4/6 is 10/6), and the parent of
    // equal terms is a zero term (2/2 gives 2/0), which the check then
    // reports. The tree window's keys follow the other rule, cw::moveto's.
    void treestep(TreeCode code);
    void firstrank();
    void lastrank();
    // Makes f the fraction, as if its terms had been typed into the two
    // fields: shows it, then checks it.
    void setfraction(Fraction f);
    // Takes over the text of a field.
    void commitedit(Field field);

private:
    void show(Msg msg) { display_.showmsg(message(msg)); }
    void showfraction() { display_.showfraction(state_.nom, state_.denom); }
    void showrank() { display_.showrank(state_.rank); }
    void raiseterm(Term& term);
    void lowerterm(Term& term, Msg atone);
    void movefraction(std::optional<Fraction> moved);
    // Reads a field back, first writing ifempty into it when it is empty.
    std::string readfield(Field field, std::string_view ifempty);
    void committerm(Field field, Term& term);
    void commitrank();

    Display& display_;
    State state_;
};

} // namespace cw
