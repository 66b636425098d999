#pragma once

#include <QLatin1String>

// The window's own words other than the status messages: what names the
// fields, the buttons and the logo, and what a screen reader says of an
// outcome besides its message.
namespace words {

inline constexpr QLatin1String teller("teller");
inline constexpr QLatin1String noemer("noemer");
inline constexpr QLatin1String rangorde("rangorde");
inline constexpr QLatin1String omhoog(" omhoog"); // after a field's caption, for its up button
inline constexpr QLatin1String omlaag(" omlaag");
inline constexpr QLatin1String laagste("laagste");
inline constexpr QLatin1String hoogste("hoogste");
inline constexpr QLatin1String klikvoor("klik voor "); // before the host name of the logo's address
// Spoken after a refusal that greys the rank: the shown rank is no longer the fraction's.
inline constexpr QLatin1String verouderd("rangorde verouderd");
inline constexpr QLatin1String between(", "); // between the values spoken after a message

} // namespace words
