#pragma once
// The tooltips page.

#include <QWidget>

class TF_Tooltips : public QWidget {
    Q_OBJECT
public:
    explicit TF_Tooltips(QWidget* owner);
};
