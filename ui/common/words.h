#pragma once

#include <QLatin1String>
#include <QStringView>

// The windows' own words other than the status messages: what names the
// fields, the buttons, the logo and the tree window's controls, what a
// screen reader says of an outcome besides its message, and the tree
// window's lines. A %1 or %2 is filled in with QString::arg.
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
inline constexpr QLatin1String mainwindowtitle("breuk naar rangorde conversie");
inline constexpr QLatin1String boomtonen("Boom tonen"); // the free area's menu item

// The tree window.
inline constexpr QLatin1String boomnaam("%1-boom"); // of an order's name
inline constexpr QLatin1String passend("passend");
inline constexpr QLatin1String geopend("%1 geopend"); // told when the tree window opens, after its title
inline constexpr QLatin1String gesloten("%1 gesloten");
inline constexpr QLatin1String passendtip("de buurt van de huidige knoop passend maken");
inline constexpr QLatin1String helerijen("hele rijen"); // the way of drawing every node of the first rows
inline constexpr QLatin1String totrij("tot rij"); // the last of the whole rows drawn
inline constexpr QLatin1String passendrijen("alle rijen passend maken");
inline constexpr QLatin1String onderrijen("%1 ligt op diepte %2, onder rij %3: op rij %3 is zijn pad gemarkeerd");
inline constexpr QLatin1String boom("boom"); // the picture
// Over a row written as a line of its fractions: the row, its first and last rank.
inline constexpr QLatin1String rijkop("rij %1: rangorde %2 tot %3");
// Over the rest of a row on the next page.
inline constexpr QLatin1String rijvervolg("rij %1, vervolg");
// Where the middle of a long path is folded out of the picture.
inline constexpr QStringView niveaus(u"… %1 niveaus …");
inline constexpr QStringView niveau(u"… 1 niveau …");
inline constexpr QLatin1String gegevens("gegevens"); // the description line
inline constexpr QLatin1String melding("melding");
inline constexpr QLatin1String buitenbereik("buiten bereik"); // a node's rank below the depth limit
inline constexpr QLatin1String dieper("%1 ligt dieper dan %2: de rangorde valt buiten het bereik");
inline constexpr QLatin1String gemeenfactor(
    "%1 heeft een gemeenschappelijke factor en is geen knoop; gemarkeerd is %2");
inline constexpr QLatin1String nulterm("%1 staat niet in de boom: een term is nul");
inline constexpr QLatin1String verborgen("%1 hogere voorouders niet getekend");
inline constexpr QLatin1String statenext("; "); // between two parts of the state line
inline constexpr QStringView ingekort(u"… (nog %1 tekens)"); // after the part of a long line that is shown
inline constexpr QLatin1String volgorde("volgorde"); // the strip of ranks around the current one
// A node as the main window speaks it, for the picture's nodes and the strip's entries.
inline constexpr QLatin1String gesproken("teller %1, noemer %2, rangorde %3");
inline constexpr QLatin1String geenrangordediep("geen rangorde: %1 ligt dieper dan %2");
inline constexpr QLatin1String geenrangordefactor("geen rangorde: %1 heeft de gemeenschappelijke factor %2");
inline constexpr QLatin1String geenrangordenul("geen rangorde: %1 heeft een term nul");
// A number's best fractions.
inline constexpr QLatin1String getal("getal"); // the number's field
inline constexpr QLatin1String grootstenoemer("grootste noemer");
inline constexpr QLatin1String bestebreuken("beste breuken"); // the button that lists them, and the list
inline constexpr QLatin1String bestebreukentip("de beste breuken van het getal tot de grootste noemer");
inline constexpr QLatin1String geen("geen"); // the rank of 0/1, which is no node
inline constexpr QLatin1String verschil("verschil %1"); // spoken after a listed fraction
inline constexpr QLatin1String weigering("%1: %2"); // a refused number: cwrank's message and reason
inline constexpr QLatin1String tegroot("%1 past niet in de velden van het hoofdvenster");
inline constexpr QLatin1String opgeslagen("opgeslagen: %1");
inline constexpr QLatin1String nietopgeslagen("niet opgeslagen: %1: %2");
inline constexpr QLatin1String kiesnaam("niet opgeslagen: kies een naam op .svg, .png of .pdf");
inline constexpr QLatin1String boomopslaan("Boom opslaan");
inline constexpr QLatin1String boomsvg("boom.svg");
// The save dialog's types, in this order: SVG, PNG at 1x, at 2x, A4 at 300 dpi, PDF.
inline constexpr QLatin1String filtersvg("SVG (*.svg)");
inline constexpr QLatin1String filterpng("PNG (*.png)");
inline constexpr QStringView filterpng2(u"PNG, 2× (*.png)");
inline constexpr QLatin1String filterpnga4("PNG, A4 op 300 dpi (*.png)");
inline constexpr QLatin1String filterpdf("PDF, A4 (*.pdf)"); // upright or landscape, as the picture fits
// The title line of a PDF or a print: the order, the fraction, what is shown.
inline constexpr QStringView paginatitel(u"%1 — breuk %2 — %3");
inline constexpr QLatin1String buurttitel("de buurt van de breuk");
inline constexpr QLatin1String rijentitel("rijen 0 tot %1");
inline constexpr QLatin1String afgedrukt("afgedrukt: %1");
inline constexpr QLatin1String nietafgedrukt("niet afgedrukt: %1");
// The worksheet ("oefenblad") of whole rows with entries left blank, and its dialog.
inline constexpr QStringView oefenbladtitel(u"Oefenblad: de %1, rijen 0 tot %2 — nummer %3");
inline constexpr QLatin1String naamlijn("Naam: ______________________________");
inline constexpr QLatin1String vulbreukenin("Vul in elk leeg vakje de breuk van die knoop in. Elke lege breuk volgt "
                                            "uit de breuk erboven of een breuk eronder.");
inline constexpr QLatin1String vulrangordesin(
    "Tel in de boom: beantwoord elke vraag onder de boom. Onder elke breuk is ruimte om haar rangorde te schrijven.");
inline constexpr QLatin1String rijkort("rij %1"); // a row's heading that gives no rank away
inline constexpr QLatin1String vervolg("%1 (vervolg)"); // the title over a sheet's next page
// The questions of a ranks sheet, each with a line for the answer.
inline constexpr QLatin1String vraagbreuk("%1. Welke breuk heeft rangorde %2?");
inline constexpr QLatin1String vraagrangorde("%1. Welke rangorde heeft %2?");
inline constexpr QStringView antwoordlijn(u"%1 ______");
inline constexpr QStringView antwoordgegeven(u"%1 %2");
// How the ranks count, printed under a sheet's rule when the ranks are asked.
inline constexpr QLatin1String rangordetelt(
    "De rangorde telt rij voor rij, van links naar rechts: de wortel heeft rangorde 0, de twee breuken eronder "
    "1 en 2, de rij daaronder 3 tot 6, enzovoort.");
inline constexpr QLatin1String antwoorden("Antwoorden");
inline constexpr QLatin1String vetwasleeg("Vetgedrukt in een grijs vakje: wat op het oefenblad leeg was.");
inline constexpr QStringView oefenblad(u"oefenblad…"); // the button that opens the dialog
inline constexpr QLatin1String oefenbladtip("een oefenblad met hele rijen en lege vakjes als PDF maken");
inline constexpr QLatin1String oefenbladkop("Oefenblad maken"); // the dialog's title
inline constexpr QLatin1String leegmaken("leeg laten"); // what is left blank: the fractions or the ranks
inline constexpr QLatin1String breuken("breuken");
inline constexpr QLatin1String rangordes("rangordes");
inline constexpr QLatin1String hoeveelleeg("hoeveel"); // how many are left blank
inline constexpr QLatin1String weinig("weinig");
inline constexpr QLatin1String eenderde("een derde");
inline constexpr QLatin1String veel("veel");
inline constexpr QLatin1String nummer("nummer"); // the number the blanks are chosen from
inline constexpr QLatin1String nummertip("hetzelfde nummer geeft hetzelfde oefenblad");
inline constexpr QLatin1String oefenbladpdf("oefenblad-%1.pdf");
inline constexpr QLatin1String filteroefenblad("PDF, A4 (*.pdf)");
inline constexpr QStringView opslaanals(u"Opslaan…");
inline constexpr QLatin1String annuleren("Annuleren");
// Guessing: nodes hidden for the class.
inline constexpr QLatin1String raden("raden"); // the button that hides a share, and shows all again
inline constexpr QLatin1String radentip(
    "een derde van de knopen verbergen om te raden (Ctrl+klik verbergt een knoop); klik of Enter toont er een");
inline constexpr QLatin1String verborgenknoop("verborgen knoop, te raden");
// The lesson, step by step from the root along the path to the fraction.
inline constexpr QLatin1String stapvoorstap("stap voor stap"); // Ctrl+L, said in its tip
inline constexpr QLatin1String stapvoorstaptip(
    "de boom stap voor stap opbouwen langs het pad naar de breuk of een rij per stap (Ctrl+L): spatie of Rechts "
    "verder, Backspace of Links terug, Home opnieuw");
inline constexpr QLatin1String stapwortel("stap 0: de wortel %1"); // the first step, the root
inline constexpr QLatin1String stapkind("stap %1: %2, %3 %4"); // the step, the parent, which child, the rule
// What a step adds, chosen beside the lesson's button, and a row's step as said.
inline constexpr QLatin1String perstap("per stap:");
inline constexpr QLatin1String perstapkeuze("per stap");
inline constexpr QLatin1String hetpad("het pad"); // the next node of the path to the fraction
inline constexpr QLatin1String eenrij("een rij"); // the next whole row, down to "tot rij"
inline constexpr QLatin1String perstaptip(
    "wat elke stap toevoegt: de volgende knoop van het pad naar de breuk, of de volgende hele rij tot \"tot rij\"");
inline constexpr QLatin1String staprij("stap %1: rij %1, %2"); // the step and its row, the row's rules
inline constexpr QLatin1String regelscheiding(", "); // between the rules of a row
inline constexpr QStringView ennog(u", … en nog %1 breuken"); // after a long row's first rules: how many more
inline constexpr QLatin1String linkerkind("linkerkind");
inline constexpr QLatin1String rechterkind("rechterkind");
// The rule that builds each order's tree, as a sheet prints it and the lesson follows it.
inline constexpr QLatin1String regelcalkinwilf(
    "Regel van de Calkin-Wilf-boom: de wortel is 1/1. Onder elke breuk a/b staan links a/(a+b) en rechts (a+b)/b. "
    "Zo staan onder 3/5 links 3/8 = 3/(3+5) en rechts 8/5 = (3+5)/5.");
inline constexpr QLatin1String regelsternbrocot(
    "Regel van de Stern-Brocot-boom: begin met 0/1 links en 1/0 rechts. Elke breuk is de mediant van de twee "
    "breuken die haar het dichtst insluiten, links en rechts boven haar: de mediant van a/b en c/d is (a+c)/(b+d). "
    "Zo is de wortel 1/1 = (0+1)/(1+0), staat links onder 1/1 de breuk 1/2 = (0+1)/(1+1) en rechts 2/1 = (1+1)/(1+0).");
// The number panel, shown on demand beside the picture.
inline constexpr QLatin1String getalknop("getal (Ctrl+G)"); // the button that shows or hides it
inline constexpr QLatin1String getalknoptip("de beste breuken van een getal tonen of verbergen");
inline constexpr QStringView kolommen(u"breuk · rangorde · verschil"); // the list's column headings
inline constexpr QLatin1String kolommengesproken("kolommen: breuk, rangorde, verschil");
// A number's simplest fraction, above its best fractions, and its descent in the picture.
inline constexpr QLatin1String afgerond("%1 is %2 afgerond"); // the number as typed, its simplest fraction
inline constexpr QLatin1String eenvoudigste("eenvoudigste breuk %1"); // spoken before the button's text
inline constexpr QLatin1String eenvoudigstetip(
    "van alle getallen die afgerond %1 geven, die met de kleinste noemer: tussen %2 en %3");
inline constexpr QLatin1String tussen("(%1, %2)"); // the interval a step of the descent narrows to
// The node's line under the picture, field by field.
inline constexpr QLatin1String breukveld("breuk ");
inline constexpr QLatin1String rangordeveld(", rangorde ");
inline constexpr QLatin1String diepteveld(", diepte ");
inline constexpr QLatin1String ouderveld(", ouder ");
inline constexpr QLatin1String linkerkindveld(", linkerkind ");
inline constexpr QLatin1String rechterkindveld(", rechterkind ");
inline constexpr QLatin1String padveld(", pad ");
inline constexpr QLatin1String kettingbreukveld(", kettingbreuk [");
inline constexpr QLatin1String opdiepte(" (diepte %1)"); // after a neighbour past the depth limit
// The bit line: the index in binary over the path, and the sum to the rank.
inline constexpr QLatin1String bitsnaam("index en pad"); // the line's scroll area
inline constexpr QLatin1String indexbinair("index in binair");
inline constexpr QLatin1String padrij("pad");
inline constexpr QLatin1String indexwaarde("= %1");
inline constexpr QStringView rangordesom(u"rangorde %1 − 1 = %2");
inline constexpr QLatin1String indexcijfers("= een getal van %1 binaire cijfers"); // the index of a node without a rank
inline constexpr QLatin1String geenrangordebits("geen rangorde: dieper dan %1");
// The strip's caption, and in the Stern-Brocot order the main window's rank.
inline constexpr QLatin1String stripkop(
    "de rangordes ervoor en erna in de %1-volgorde, onder elke breuk; blauwe streep: begin van een nieuwe rij");
inline constexpr QLatin1String stripmeer("meer met Page Up en Page Down");
inline constexpr QLatin1String tweerangordes(
    "%1 heeft rangorde %2 in de %4-volgorde en %3 in de Calkin-Wilf-volgorde, waarin het hoofdvenster telt");
// L's 0/1, which the main window does not count.
inline constexpr QLatin1String geencalkinwilf(
    "%1 heeft rangorde %2 in de %3-volgorde en geen in de Calkin-Wilf-volgorde, waarin het hoofdvenster telt");
// The order control's caption, and its tip.
inline constexpr QLatin1String volgordekeuze("boom en volgorde");
inline constexpr QLatin1String volgordetip(
    "de boom en de volgorde van de rangordes hier; het hoofdvenster telt altijd in de Calkin-Wilf-volgorde");
// The picture's one line when what was asked does not fit at a readable size.
inline constexpr QLatin1String passtniet(
    "niet alles past leesbaar: slepen of scrollen toont de rest, Ctrl+min zoomt uit rond de huidige knoop");
inline constexpr QLatin1String tekleinvoorgetallen(
    "getallen te klein om te lezen: Ctrl+plus zoomt in rond de huidige knoop");

} // namespace words
