#pragma once

#include <QLatin1String>
#include <QStringView>

// The Farey view's words: its control, its lines and what a screen reader
// hears of each term. A %1, %2 … is filled in with QString::arg.
namespace fareywords {

inline constexpr QLatin1String knop("Farey-rij");
inline constexpr QLatin1String knoptip("de Farey-rij tot de noemer N met de cirkels van Ford, in plaats van de boom");
inline constexpr QLatin1String orde("N");
inline constexpr QLatin1String ordetip("de grootste noemer (1 tot 12; toetsen + en -)");
inline constexpr QLatin1String beeld("Farey-rij %1"); // %1 the name F_n as written for its use (fareyname)
inline constexpr QLatin1String term("%1, rangorde %2 in %3");
inline constexpr QLatin1String buren(", buren %1 en %2");
inline constexpr QLatin1String alleenrechts(", rechterbuur %1"); // 0/1 has only a right neighbour
inline constexpr QLatin1String alleenlinks(", linkerbuur %1"); // and 1/1 only a left one
inline constexpr QLatin1String nieuw(", nieuw: mediant van %1 en %2");
inline constexpr QLatin1String aantal("%1 heeft %2 termen");
inline constexpr QLatin1String nieuwe("nieuw in %1: %2");
inline constexpr QLatin1String nieuweterm("%1 tussen %2 en %3");
inline constexpr QLatin1String geennieuwe("%1 is 0/1, 1/1");
inline constexpr QLatin1String noemernul("%1 staat niet in %2: de noemer is nul");
inline constexpr QLatin1String boven1("%1 staat niet in %2: de breuk ligt boven 1");
inline constexpr QLatin1String noemergroter("%1 staat niet in %2: de noemer %3 is groter dan N = %4");
inline constexpr QLatin1String nietlaagst("%1 staat niet in %2: niet in laagste termen (factor %3)");
inline constexpr QLatin1String paginatitel("Farey-rij %1 met de cirkels van Ford, huidige breuk %2"); // of a PDF
inline constexpr QLatin1String tussen("; "); // between the new terms
// What a step of N tells a screen reader and shows in the message line: the
// new order, then its new terms as mediants, or the terms that went.
inline constexpr QLatin1String erbij("%1: nieuw %2"); // %2 the new terms, as erbijterm
inline constexpr QLatin1String erbijterm("%1, mediant van %2 en %3");
inline constexpr QLatin1String eraf("%1: weg %2"); // %2 the terms gone, joined by tussen
// The rows of the Stern-Brocot tree, in the Stern-Brocot order: a term's
// row after its rank, and the picture's legend.
inline constexpr QLatin1String rij(", rij %1 van de Stern-Brocot-boom");
inline constexpr QLatin1String beginbreuk(", geen knoop van de Stern-Brocot-boom maar een van zijn beginbreuken");
inline constexpr QLatin1String rijlegenda("onder elke breuk de rij van de Stern-Brocot-boom waarin ze een knoop is "
                                          "(1/1 is rij 0; 0/1 begint de boom en is geen knoop)");
// The Farey worksheet ("oefenblad" while the Farey view is shown).
inline constexpr QStringView bladtitel(u"Oefenblad: de Farey-rij %1 — nummer %2");
inline constexpr QLatin1String vulin("Vul de lege vakjes in. %1 heeft alle breuken van 0 tot 1 met een noemer "
                                     "van hoogstens %2, in laagste termen en van klein naar groot. Een breuk in een "
                                     "leeg vakje is de mediant van zijn buren a/b en c/d: (a + c)/(b + d), "
                                     "vereenvoudigd als dat kan.");
inline constexpr QStringView controleer(u"Controleer voor elk paar buren a/b en c/d dat b × c − a × d = 1:");
inline constexpr QStringView paar(u"%1 en %2:   ___ × ___ − ___ × ___ = ___"); // an exercise's line
inline constexpr QStringView paaringevuld(u"%1 en %2:   %3 × %4 − %5 × %6 = %7"); // an answer's line
inline constexpr QLatin1String leeg("?"); // a blank term in a line
inline constexpr QLatin1String bladpdf("oefenblad-farey-%1-%2.pdf");

} // namespace fareywords
