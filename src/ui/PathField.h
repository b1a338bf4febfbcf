#pragma once
// A read-only field for a folder path. A path longer than the field shows
// its start and its end with "…" between them (the folder names the player
// looks for are at both ends); the whole path is its tool tip, and with the
// focus the field holds the whole path to select and copy, scrolled to its end.

#include <QLineEdit>

class TPathField : public QLineEdit {
    Q_OBJECT
public:
    explicit TPathField(QWidget* parent);

    // The text as the field draws it now.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect TextRoom() const;
};
