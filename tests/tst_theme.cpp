// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window under a real platform theme (qt6ct) whose colour scheme is switched while the
// program runs, as a user does in qt6ct's settings.
#include "colourmetrics.h"
#include "testsupport.h"

#include <QDir>
#include <QMap>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

QString configFile()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + "/qt6ct/qt6ct.conf";
}

// qt6ct's settings, with one of the colour schemes it ships, saved as qt6ct's own settings
// dialog saves them: a new file put in place of the old, which qt6ct watches for.
void chooseScheme(const QString &scheme)
{
    QDir().mkpath(qEnvironmentVariable("XDG_CONFIG_HOME") + "/qt6ct");
    QSaveFile file(configFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The dialog saves the fonts too, as Qt 6's QFont::toString() gives them: qt6ct 0.10 and
    // later warn of an empty font where the section is missing (qt6ct 0.7 takes it as unset).
    const QString font = QStringLiteral("Sans Serif,9,-1,5,400,0,0,0,0,0,0,0,0,0,0,1");
    file.write(QString("[Appearance]\n"
                       "color_scheme_path=/usr/share/qt6ct/colors/%1.conf\n"
                       "custom_palette=true\n"
                       "style=Fusion\n"
                       "\n"
                       "[Fonts]\n"
                       "fixed=\"%2\"\n"
                       "general=\"%2\"\n")
                   .arg(scheme, font)
                   .toUtf8());
    QVERIFY(file.commit());
}

QColor mostCommon(const QImage &image)
{
    QMap<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    return QColor::fromRgb(std::max_element(counts.cbegin(), counts.cend()).key());
}

double strongestContrast(const QImage &image, const QColor &background)
{
    double strongest = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            strongest = std::max(strongest, contrastRatio(image.pixel(x, y), background));
    return strongest;
}

} // namespace

class TestTheme : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnQtWarnings(); }
    void descriptionStaysYellowThroughSchemeChanges();
};

// The description keeps its yellow and its black text through every switch of the scheme, in
// whatever order the theme's changes arrive.
void TestTheme::descriptionStaysYellowThroughSchemeChanges()
{
    auto form = makeShownForm();
    const auto memoShown = [&form] {
        return form->Memo1->grab().toImage().copy(form->Memo1->rect().adjusted(3, 3, -3, -3));
    };
    for (const QString scheme : { "airy", "darker", "sand", "darker" }) {
        const QColor window = QApplication::palette().color(QPalette::Window);
        chooseScheme(scheme);
        // qt6ct notices its file changed and applies the scheme to the whole application.
        WAIT_VERIFY2(QApplication::palette().color(QPalette::Window) != window,
            qPrintable("qt6ct did not apply " + scheme), 60000);
        QCoreApplication::processEvents();
        const QImage memo = memoShown();
        QCOMPARE(mostCommon(memo), QColor(Qt::yellow));
        QVERIFY2(strongestContrast(memo, Qt::yellow) >= 15, qPrintable(scheme));
    }
}

int main(int argc, char *argv[])
{
    // The theme reads its settings when the application starts.
    QTemporaryDir config;
    if (!config.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORMTHEME", "qt6ct");
    chooseScheme("darker");
    TApplication app(argc, argv);
    if (QApplication::palette().color(QPalette::Base) != QColor(0x3d, 0x3d, 0x3d)) {
        qCritical("qt6ct is not the platform theme: install the Debian package qt6ct");
        return 1;
    }
    TestTheme test;
    return app.Finish(QTest::qExec(&test, argc, argv));
}

#include "tst_theme.moc"
