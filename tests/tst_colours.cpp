// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boardcolours.h"
#include "colourmetrics.h"

#include <QTest>

#include <functional>

// The board's colour table holds the figures that ui/boardcolours.h and the README state. It
// reads no pixels: the appearance suites check the painted board.
class TestColours : public QObject
{
    Q_OBJECT

private slots:
    void tableHoldsItsFigure_data();
    void tableHoldsItsFigure();
};

namespace {

using Measure = std::function<double(QRgb, QRgb)>;

// Two colours of the table and what one figure measures between them.
struct Pair
{
    QRgb a;
    QRgb b;
};

QList<Pair> fillPairs()
{
    QList<Pair> pairs;
    const auto &table = BoardColours::Solutions;
    for (std::size_t i = 0; i < table.size(); ++i)
        for (std::size_t j = i + 1; j < table.size(); ++j)
            pairs.append({ table[i].fill, table[j].fill });
    return pairs;
}

QList<Pair> fillsAndSquares()
{
    QList<Pair> pairs;
    for (const BoardColours::SolutionColour &colour : BoardColours::Solutions)
        for (const QRgb square : { BoardColours::LightSquare, BoardColours::DarkSquare })
            pairs.append({ colour.fill, square });
    return pairs;
}

QList<Pair> fillsAndTheirNumbers()
{
    QList<Pair> pairs;
    for (const BoardColours::SolutionColour &colour : BoardColours::Solutions)
        pairs.append({ colour.fill, colour.text });
    return pairs;
}

double seenApart(ColourBlindness kind, QRgb a, QRgb b)
{
    return deltaE76(asSeenWith(kind, QColor::fromRgb(a)), asSeenWith(kind, QColor::fromRgb(b)));
}

} // namespace

Q_DECLARE_METATYPE(Measure)
Q_DECLARE_METATYPE(QList<Pair>)

void TestColours::tableHoldsItsFigure_data()
{
    QTest::addColumn<QList<Pair>>("pairs");
    QTest::addColumn<Measure>("measure");
    QTest::addColumn<double>("above");

    const Measure apart
        = [](QRgb a, QRgb b) { return deltaE76(QColor::fromRgb(a), QColor::fromRgb(b)); };
    QTest::newRow("any two fills, ΔE76") << fillPairs() << apart << 35.0;
    QTest::newRow("a fill and an empty square, ΔE76") << fillsAndSquares() << apart << 37.0;
    QTest::newRow("a number on its fill, contrast")
        << fillsAndTheirNumbers() << Measure([](QRgb a, QRgb b) {
               return contrastRatio(QColor::fromRgb(a), QColor::fromRgb(b));
           })
        << 5.5;
    // The number on a square tells a fill from an empty square where the colour alone comes
    // close: the mint under protanopia and deuteranopia, the yellow under tritanopia.
    const struct
    {
        const char *name;
        ColourBlindness kind;
        double fromSquares;
    } kinds[] = { { "protanopia", ColourBlindness::Protanopia, 8.5 },
        { "deuteranopia", ColourBlindness::Deuteranopia, 8.5 },
        { "tritanopia", ColourBlindness::Tritanopia, 4.5 } };
    for (const auto &[name, kind, fromSquares] : kinds) {
        const Measure seen = [kind = kind](QRgb a, QRgb b) { return seenApart(kind, a, b); };
        QTest::addRow("any two fills under %s, ΔE76", name) << fillPairs() << seen << 21.0;
        QTest::addRow("a fill and an empty square under %s, ΔE76", name)
            << fillsAndSquares() << seen << fromSquares;
    }
}

// The closest pair of a figure, named with its value when it falls short.
void TestColours::tableHoldsItsFigure()
{
    QFETCH(QList<Pair>, pairs);
    QFETCH(Measure, measure);
    QFETCH(double, above);
    const Pair *closest = nullptr;
    double least = 0;
    for (const Pair &pair : pairs) {
        const double value = measure(pair.a, pair.b);
        if (!closest || value < least) {
            closest = &pair;
            least = value;
        }
    }
    QVERIFY(closest);
    const QString which = QStringLiteral("%1 between #%2 and #%3 (more than %4 stated)")
                              .arg(least, 0, 'f', 2)
                              .arg(closest->a & 0xffffff, 6, 16, QLatin1Char('0'))
                              .arg(closest->b & 0xffffff, 6, 16, QLatin1Char('0'))
                              .arg(above);
    qInfo("least %s", qPrintable(which));
    QVERIFY2(least > above, qPrintable(which));
}

QTEST_APPLESS_MAIN(TestColours)
#include "tst_colours.moc"
