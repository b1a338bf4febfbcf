#pragma once
// The main-menu background page.

#include <QWidget>

class TF_Background : public QWidget {
    Q_OBJECT
public:
    explicit TF_Background(QWidget* owner);
};
