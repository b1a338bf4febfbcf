#pragma once
// The chat position and size page.

#include <QWidget>

class TF_ChatPositionAndSize : public QWidget {
    Q_OBJECT
public:
    explicit TF_ChatPositionAndSize(QWidget* owner);
};
