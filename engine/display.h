#pragma once

#include "messages.h"
#include "tree.h"

#include <string>
#include <string_view>

namespace cw {

// The number fields, numbered as the converter's edit codes.
enum class Field : std::uint8_t { nom = 1, denom = 2, rank = 3 };

// All the converter knows of a window: it shows the state through these
// calls and reads a field back only when a typed entry is taken over.
class Display {
public:
    // Writes the decimal forms of both terms, numerator first.
    virtual void showfraction(Term nom, Term denom) = 0;
    // Turns the rank field black, then writes the rank's decimal form.
    virtual void showrank(Rank rank) = 0;
    // Turns the rank field grey and leaves its text.
    virtual void greyrank() = 0;
    // Sets the message line's colour, then its text.
    virtual void showmsg(const TallMsg& msg) = 0;
    virtual std::string fieldtext(Field field) const = 0;
    virtual void setfieldtext(Field field, std::string_view text) = 0;

protected:
    ~Display() = default;
};

} // namespace cw
