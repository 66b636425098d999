#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>

// What a program (poppler's readers, say) wrote to its standard output, when
// it succeeded within two minutes.
inline std::optional<QString> programoutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}
