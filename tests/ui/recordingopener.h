#pragma once

#include "urlopener.h"

#include <QList>

// Stands in for the browser: keeps every address it is asked to open.
class RecordingOpener final : public UrlOpener {
public:
    QList<QUrl> urls;
    void open(const QUrl& url) override { urls.append(url); }
};
