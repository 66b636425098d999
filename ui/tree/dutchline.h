#pragma once

#include "description.h"

#include <QString>

// The tree window's line of a node in Dutch words: the fields of the
// engine's one description in the order and form cwrank --info writes them
// ("breuk 3/5, rangorde 9, diepte 3, ouder 3/2, linkerkind 3/8, rechterkind
// 8/5, pad LRL, kettingbreuk [0; 1, 1, 2]"), with "-" for a missing rank or
// neighbour, and a neighbour past the depth limit followed by its depth.
QString dutchline(const cw::Description& d);
