#pragma once

#include "pictures.h"

#include <QImage>
#include <QString>
#include <QWidget>

// A picture stretched to the whole widget, like a label with scaled
// contents, but decoded at about the size it is shown (or taken from a
// decode started earlier): the full-size picture is never kept.
class StretchedImage : public QWidget
{
public:
    StretchedImage(Pictures::Prefetch &source, const QString &fileName, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Pictures::Prefetch &m_source;
    QString m_fileName;
    QImage m_image;
};
