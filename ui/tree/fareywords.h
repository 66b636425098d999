#pragma once

#include <QLatin1String>
#include <QStringView>

// The Farey view's words: its control, its lines and what a screen reader
// hears of each term. A %1, %2 … is filled in with QString::arg.
namespace fareywords {

inline constexpr QLatin1String knop("Farey-rij");
inline constexpr QLatin1String knoptip("de Farey-rij F_N met de cirkels van Ford, in plaats van de boom");
inline constexpr QLatin1String orde("N");
inline constexpr QLatin1String ordetip("de grootste noemer (1 tot 12; toetsen + en -)");
inline constexpr QLatin1String beeld("Farey-rij F_%1");
inline constexpr QLatin1String term("%1, rangorde %2 in F_%3");
inline constexpr QLatin1String buren(", buren %1 en %2");
inline constexpr QLatin1String alleenrechts(", rechterbuur %1"); // 0/1 has only a right neighbour
inline constexpr QLatin1String alleenlinks(", linkerbuur %1"); // and 1/1 only a left one
inline constexpr QLatin1String nieuw(", nieuw: mediant van %1 en %2");
inline constexpr QLatin1String aantal("F_%1 heeft %2 termen");
inline constexpr QLatin1String nieuwe("nieuw in F_%1: %2");
inline constexpr QLatin1String nieuweterm("%1 tussen %2 en %3");
inline constexpr QLatin1String geennieuwe("F_1 is 0/1, 1/1");
inline constexpr QLatin1String noemernul("%1 staat niet in F_%2: de noemer is nul");
inline constexpr QLatin1String boven1("%1 staat niet in F_%2: de breuk ligt boven 1");
inline constexpr QLatin1String noemergroter("%1 staat niet in F_%2: de noemer %3 is groter dan N = %2");
inline constexpr QLatin1String nietlaagst("%1 staat niet in F_%2: niet in laagste termen (factor %3)");
inline constexpr QLatin1String paginatitel("Farey-rij F_%1 met de cirkels van Ford, huidige breuk %2"); // of a PDF
inline constexpr QLatin1String tussen("; "); // between the new terms
// The Farey worksheet ("oefenblad" while the Farey view is shown).
inline constexpr QStringView bladtitel(u"Oefenblad: de Farey-rij F_%1 — nummer %2");
inline constexpr QLatin1String vulin("Vul de lege vakjes in. F_%1 heeft alle breuken van 0 tot 1 met een noemer "
                                     "van hoogstens %1, in laagste termen en van klein naar groot. Een breuk in een "
                                     "leeg vakje is de mediant van zijn buren a/b en c/d: (a + c)/(b + d), "
                                     "vereenvoudigd als dat kan.");
inline constexpr QStringView controleer(u"Controleer voor elk paar buren a/b en c/d dat b × c − a × d = 1:");
inline constexpr QStringView paar(u"%1 en %2:   ___ × ___ − ___ × ___ = ___"); // an exercise's line
inline constexpr QStringView paaringevuld(u"%1 en %2:   %3 × %4 − %5 × %6 = %7"); // an answer's line
inline constexpr QLatin1String leeg("?"); // a blank term in a line
inline constexpr QLatin1String bladpdf("oefenblad-farey-%1-%2.pdf");

} // namespace fareywords
