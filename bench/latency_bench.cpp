// Time from a key release in a number field to the updated fields and message,
// in-process on the real window (offscreen).
#include "form1.h"
#include "urlopener.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "offscreenmain.h"

#include <benchmark/benchmark.h>

namespace {

class NoOpener final : public UrlOpener {
public:
    void open(const QUrl&) override { }
};

// Types the digit into the named field and times only the release, which is
// where the entry is taken over and converted.
void typedigit(benchmark::State& state, const char* field, char first, char second)
{
    NoOpener opener;
    TForm1 form(opener);
    form.show();
    auto* edit = form.findChild<QLineEdit*>(QString::fromLatin1(field));
    edit->setFocus();
    bool flip = false;
    for (auto _ : state) {
        state.PauseTiming();
        edit->selectAll();
        const char digit = flip ? first : second;
        flip = !flip;
        QTest::keyPress(edit, digit);
        state.ResumeTiming();
        QTest::keyRelease(edit, digit);
    }
    if (form.findChild<QLabel*>(QStringLiteral("msgtext"))->text().isEmpty())
        state.SkipWithError("no message shown");
}

void BM_typed_numerator(benchmark::State& state)
{
    typedigit(state, "nomedit", '7', '9');
}
void BM_typed_rank(benchmark::State& state)
{
    typedigit(state, "rankedit", '8', '9');
}

} // namespace

BENCHMARK(BM_typed_numerator)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_typed_rank)->Unit(benchmark::kMicrosecond);

int main(int argc, char* argv[])
{
    return offscreenbenchmarks(argc, argv);
}
