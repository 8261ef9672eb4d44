#include "preparedtexts.h"

#include <QTransform>

const QStaticText &PreparedTexts::get(const QString &text, const QFont &font)
{
    if (font != m_font || m_texts.size() >= MaxTexts) {
        m_font = font;
        m_texts.clear();
    }
    auto found = m_texts.find(text);
    if (found == m_texts.end()) {
        QStaticText laidOut(text);
        laidOut.setTextFormat(Qt::PlainText);
        laidOut.prepare(QTransform(), font);
        found = m_texts.insert(text, laidOut);
    }
    return *found;
}
