/*
 * Declares a QObject list entry with a fixed identifier and six editable properties. Each editable
 * property has a setter slot and a change signal carrying the new value, and the identifier
 * reaches QML only as a read-only string.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QUuid>

#include <memory>

namespace Sparkel::Entities::Measures {

// One entry of the diagram and picture list of a measure set: a measure's level
// histogram, its phase-resolved pattern, or a picture the user added.
class DiagramData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Id READ StrId FINAL)
    Q_PROPERTY(QString Name READ Name WRITE SetName NOTIFY NameChanged)
    Q_PROPERTY(QString Category READ Category WRITE SetCategory NOTIFY CategoryChanged)
    Q_PROPERTY(QString Image READ Image WRITE SetImage NOTIFY ImageChanged)
    Q_PROPERTY(QString Comment READ Comment WRITE SetComment NOTIFY CommentChanged)
    Q_PROPERTY(bool Expanded READ Expanded WRITE SetExpanded NOTIFY ExpandedChanged)
    Q_PROPERTY(bool Selected READ Selected WRITE SetSelected NOTIFY SelectedChanged)

public:
    explicit DiagramData(QObject *parent = nullptr);
    ~DiagramData() override;

    QUuid const &Id() const;
    // The braced text form of Id, backing the read-only Id property.
    QString const &StrId() const;
    QString const &Name() const;
    QString const &Category() const;
    QString const &Image() const;
    QString const &Comment() const;
    bool Expanded() const;
    bool Selected() const;

public slots:
    // Declared as slots so a signal can drive them directly; each hands its work to
    // Utils::assignAndNotify.
    void SetName(QString const &name);
    void SetCategory(QString const &category);
    void SetImage(QString const &image);
    void SetComment(QString const &comment);
    void SetExpanded(bool expanded);
    void SetSelected(bool selected);

signals:
    void NameChanged(QString name);
    void CategoryChanged(QString category);
    void ImageChanged(QString image);
    void CommentChanged(QString comment);
    void ExpandedChanged(bool expanded);
    void SelectedChanged(bool selected);

private:
    struct Private;
    // Owns every field and is freed by the out-of-line destructor.
    std::unique_ptr<Private> d;
};

} // namespace Sparkel::Entities::Measures
