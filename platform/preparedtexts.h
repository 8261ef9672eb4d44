#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>

// Texts laid out once for a font and drawn again from that layout: a grid rewrites the same
// few texts over and over. A change of font, or too many texts, starts it afresh.
class PreparedTexts
{
public:
    const QStaticText &get(const QString &text, const QFont &font);

private:
    static constexpr qsizetype MaxTexts = 512;

    QFont m_font;
    QHash<QString, QStaticText> m_texts;
};
