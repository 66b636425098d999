#pragma once

#include "tree.h"

#include <QString>

// The rule that builds the tree of an order, in words for a class, with an
// example worked out; empty for an order whose rule is not written out.
QString orderrule(cw::Order order);
