/*
 * Keeps a fraction and its rank in step: a command stores one side in state_, derives the other
 * from it and reports through the display. Term steps, tree moves and typed terms end in
 * fractionchanged, which checks the fraction for its rank; rank steps and typed ranks end in
 * rankchanged, which works out the fraction. Neither calls the other, so an update cannot loop.
 * The jumps to the first and last rank set both sides directly, without a check.
 */
#include "converter.h"

#include "fractioncheck.h"
#include "numbertext.h"

#include <limits>

namespace cw {

void Converter::start()
{
    state_.nom = 1;
    state_.denom = 1;
    state_.rank = 0;
    showfraction();
    showrank();
    show(Msg::welcome);
}

void Converter::fractionchanged()
{
    // A zero term or a common factor leaves rank and validity as they were;
    // only a check that reaches the walk decides validity.
    const auto check = checkfraction(state_.nom, state_.denom);
    if (check.verdict == Verdict::ok || check.verdict == Verdict::toodeep)
        state_.validfraction = check.verdict == Verdict::ok;
    if (check.verdict == Verdict::ok) {
        state_.rank = check.rank;
        showrank();
        show(Msg::newrank);
    } else {
        // state_.rank keeps its earlier value here, so a later rank step counts from that value
        // and not from the fraction shown.
        show(verdictmsg(check.verdict));
        display_.greyrank();
    }
}

// Does not write the rank field: a step shows the new rank before calling this, and a typed rank
// already stands in its field.
void Converter::rankchanged()
{
    const auto [nom, denom] = rank2fraction(state_.rank);
    state_.nom = nom;
    state_.denom = denom;
    showfraction();
    show(Msg::newfraction);
}

void Converter::raiseterm(Term& term)
{
    if (!state_.validfraction) {
        show(Msg::cannotraise);
        return;
    }
    // Tested before the increment because term is a reference into state_, where one more would
    // not fit.
    if (term == std::numeric_limits<Term>::max()) {
        show(Msg::illegalfraction);
        return;
    }
    ++term;
    showfraction();
    fractionchanged();
}

void Converter::lowerterm(Term& term, Msg atone)
{
    // Unlike raising, lowering works after a failed depth check, so a too deep fraction can be
    // stepped back. The test also catches a zero term, such as the denominator left by the parent
    // of 2/2.
    if (term <= 1) {
        show(atone);
        return;
    }
    --term;
    showfraction();
    fractionchanged();
}

void Converter::stepcommand(StepCode code)
{
    switch (code) {
    case StepCode::nomup:
        raiseterm(state_.nom);
        break;
    case StepCode::nomdown:
        lowerterm(state_.nom, Msg::smallestnom);
        break;
    case StepCode::denomup:
        raiseterm(state_.denom);
        break;
    case StepCode::denomdown:
        lowerterm(state_.denom, Msg::smallestdenom);
        break;
    case StepCode::rankup:
        if (state_.rank < maxrank) {
            ++state_.rank;
            showrank();
            rankchanged();
        } else {
            show(Msg::maxrank);
        }
        break;
    case StepCode::rankdown:
        if (state_.rank > 0) {
            --state_.rank;
            showrank();
            rankchanged();
        } else {
            show(Msg::minrank);
        }
        break;
    }
}

void Converter::movefraction(std::optional<Fraction> moved)
{
    if (!moved) {
        // A child whose sum would not fit a term.
        show(Msg::illegalfraction);
        return;
    }
    state_.nom = moved->nom;
    state_.denom = moved->denom;
    showfraction();
    fractionchanged();
}

void Converter::treestep(TreeCode code)
{
    const Fraction current {state_.nom, state_.denom};
    switch (code) {
    case TreeCode::leftchild:
        if (state_.validfraction)
            movefraction(leftchild(current));
        break;
    case TreeCode::rightchild:
        if (state_.validfraction)
            movefraction(rightchild(current));
        break;
    case TreeCode::parent:
        // Allowed after a failed check, so a too deep fraction can be walked
        // back; the root has no parent and the move is silent there.
        if (const auto up = parent(current))
            movefraction(up);
        break;
    }
}

void Converter::firstrank()
{
    // No check runs here to reset the flag; left false by a too deep fraction, it would block
    // raising a term and the child moves from 1/1.
    state_.validfraction = true;
    state_.nom = 1;
    state_.denom = 1;
    state_.rank = 0;
    showrank();
    showfraction();
    show(Msg::lowest);
}

void Converter::lastrank()
{
    state_.validfraction = true;
    state_.rank = maxrank;
    showrank();
    // Written out, not derived from maxrank, so the two must agree: 62 right steps from 1/1 each
    // add the denominator 1, giving 63/1.
    state_.nom = 63;
    state_.denom = 1;
    showfraction();
    show(Msg::highest);
}

void Converter::setfraction(Fraction f)
{
    state_.nom = f.nom;
    state_.denom = f.denom;
    showfraction();
    fractionchanged();
}

std::string Converter::readfield(Field field, std::string_view ifempty)
{
    std::string text = display_.fieldtext(field);
    if (text.empty()) {
        display_.setfieldtext(field, ifempty);
        text.append(ifempty);
    }
    return text;
}

void Converter::committerm(Field field, Term& term)
{
    const auto read = readterm(readfield(field, "1"));
    if (!read) {
        show(Msg::illegalfraction);
        display_.greyrank();
        return;
    }
    // The other term comes from state_, not from its field: with 3/5 stored, typing 7 as numerator
    // checks 7/5.
    term = *read;
    fractionchanged();
}

void Converter::commitrank()
{
    // A rank above maxrank that still fits is kept as typed, but shows no fraction.
    const auto read = readrank(readfield(Field::rank, "0"));
    if (read.value)
        state_.rank = *read.value;
    // Tested apart from the value, since a reading can carry both. Without a value the stored rank
    // stays as it was.
    if (read.refusal != Msg::none) {
        show(read.refusal);
        return;
    }
    rankchanged();
}

void Converter::commitedit(Field field)
{
    switch (field) {
    case Field::nom:
        committerm(Field::nom, state_.nom);
        break;
    case Field::denom:
        committerm(Field::denom, state_.denom);
        break;
    case Field::rank:
        commitrank();
        break;
    }
}

} // namespace cw
