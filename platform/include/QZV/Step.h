#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace QZV {
namespace Workflow {

// One step of a workflow: the page shown for it and whether the user may go there.
class Step : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QUrl page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(bool accessable READ accessable WRITE setAccessable NOTIFY accessableChanged)
    Q_PROPERTY(int stepNumber READ stepNumber WRITE setStepNumber NOTIFY stepNumberChanged)

public:
    explicit Step(QObject *parent = nullptr);
    ~Step() override;

    QString name() const;
    void setName(const QString &name);
    QUrl page() const;
    void setPage(const QUrl &page);
    bool accessable() const;
    void setAccessable(bool accessable);
    int stepNumber() const;
    void setStepNumber(int stepNumber);

signals:
    void nameChanged();
    void pageChanged();
    void accessableChanged();
    void stepNumberChanged();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Workflow
} // namespace QZV
