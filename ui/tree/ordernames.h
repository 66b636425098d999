#pragma once

#include "orders.h"
#include "words.h"

#include <QString>

// An order's name as the tree window writes it ("Stern-Brocot"), and its
// tree's ("Stern-Brocot-boom"), from the engine's one table.
inline QString ordername(cw::Order order)
{
    const std::string_view name = cw::entry(order).name;
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

inline QString treename(cw::Order order)
{
    return QString(words::boomnaam).arg(ordername(order));
}
