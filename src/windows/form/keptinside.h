#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <initializer_list>
#include <utility>
#include <vector>

// Keeps controls within the area they are laid out in: a control that
// would reach past it is shortened to end at its edge, from the geometry it
// has when kept (what the rules gave), again each time the area changes
// size (a frame known only once shown takes from the inside).
class KeptInside : public QObject
{
public:
    KeptInside(QWidget *area, std::initializer_list<QWidget *> controls);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void shorten();

    QPointer<QWidget> m_area;
    std::vector<std::pair<QPointer<QWidget>, QRect>> m_wanted;
};
