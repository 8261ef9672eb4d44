// SPDX-FileCopyrightText: 2026 The Velmora developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListWidget>

#include <functional>

class QAccessibleInterface;
class TListBox;

// The lines of a list box, counted from 0.
class TStrings
{
public:
    explicit TStrings(TListBox &list)
        : m_list(list)
    { }

    int Add(const QString &text);
    int Count() const;
    QString operator[](int index) const;

private:
    TListBox &m_list;
};

// A single-selection, unsorted list of text lines. Click is raised on every change of the
// selected line that the user makes, with the mouse or the keyboard, and never on the
// program's own changes (Clear, Items().Add). As in a classic list box, once a line is
// selected the user can only select another, never none, and only the left button selects.
class TListBox : public QListWidget
{
    Q_OBJECT
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE setItemHeight)

public:
    explicit TListBox(QWidget *parent = nullptr);

    TStrings Items() { return TStrings(*this); }
    int ItemIndex() const;
    void Clear();

    int ItemHeight() const { return m_itemHeight; }
    void setItemHeight(int height);

    // What a screen reader says for a line, given its index and its text, made when it asks;
    // without it, the text itself.
    using SpokenLine = std::function<QString(int index, const QString &text)>;
    void setSpokenLine(SpokenLine spoken) { m_spokenLine = std::move(spoken); }
    // How many of the first lines are headings to the others: a screen reader is told them as
    // a header, not as items, so that the items it counts and their places are the others'.
    int HeadingLines() const { return m_headingLines; }
    void setHeadingLines(int lines) { m_headingLines = lines; }

    // Tells the lines to a screen reader with the roles above; the application installs it.
    static QAccessibleInterface *accessibleInterface(const QString &className, QObject *object);

signals:
    void Click();

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(
        const QModelIndex &index, const QEvent *event = nullptr) const override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    friend class TStrings;
    int addLine(const QString &text);
    void userSelectionChanged();

    int m_itemHeight = 13;
    int m_programChanges = 0;
    bool m_clickRaised = false;
    SpokenLine m_spokenLine;
    int m_headingLines = 0;
};
