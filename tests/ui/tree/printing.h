#pragma once

#include "programoutput.h"
#include "treewindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QtTest>

#include <optional>

// The tree window printed as its tests print it, whichever view it shows:
// to a PDF file, as the print dialog's file route sets up the printer, or
// through the dialog to the CUPS queue that with-cups-queue.sh makes.

// Printed to a PDF file on A4 landscape, as "Print to File (PDF)" does.
inline bool printtofile(TreeWindow& tree, const QString& path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    return tree.printto(printer);
}

// The queue with-cups-queue.sh made, and the PDFs in its folder before a job.
struct PrintQueue {
    QString name;
    QDir out;
    QStringList before;

    QStringList pdfs() const { return out.entryList({QStringLiteral("*.pdf")}, QDir::Files); }
};

// The queue, where the test runs under with-cups-queue.sh.
inline std::optional<PrintQueue> printqueue()
{
    const QString name = qEnvironmentVariable("PRINT_QUEUE");
    if (name.isEmpty())
        return std::nullopt;
    PrintQueue queue {name, QDir(qEnvironmentVariable("PRINT_OUT")), {}};
    queue.before = queue.pdfs();
    return queue;
}

// Ctrl+P on a widget of the tree window, the queue chosen in the print
// dialog and Return, as a user prints. False where the dialog did not list
// the queue.
inline bool printtoqueue(QWidget& keys, const PrintQueue& queue)
{
    bool chosen = false;
    QTimer answer; // until the dialog is up: it asks CUPS for its printers first
    QObject::connect(&answer, &QTimer::timeout, &answer, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        answer.stop();
        for (auto* printers : dialog->findChildren<QComboBox*>()) {
            const int index = printers->findText(queue.name);
            if (index < 0)
                continue;
            printers->setCurrentIndex(index);
            chosen = true;
        }
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    answer.start(100);
    QTest::keyClick(&keys, Qt::Key_P, Qt::ControlModifier);
    return chosen;
}

// The PDF the job left in the queue's folder: the queue writes it when the
// job is done, so the first new one that reads as a whole PDF, within two
// minutes. Empty where none came.
inline QString printedjob(const PrintQueue& queue)
{
    QString path;
    const bool came = QTest::qWaitFor(
        [&] {
            for (const QString& name : queue.pdfs())
                if (!queue.before.contains(name)
                    && programoutput(QStringLiteral("pdfinfo"), {queue.out.filePath(name)}))
                    path = queue.out.filePath(name);
            return !path.isEmpty();
        },
        120000);
    return came ? path : QString();
}
