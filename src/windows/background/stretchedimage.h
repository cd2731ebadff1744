#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

// A picture stretched to the whole widget, like a label with scaled
// contents, but decoded at about the size it is shown (or taken from a
// decode started earlier): the full-size picture is never kept.
class StretchedImage : public QWidget
{
public:
    StretchedImage(const QString &fileName, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_fileName;
    QImage m_image;
};
