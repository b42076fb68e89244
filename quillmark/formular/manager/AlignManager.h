#pragma once

#include <QObject>

#include <memory>

namespace Report::Formular::Manager {

// The alignment shown in the editor toolbar: the alignment of the selected
// field or image and one flag per direction for the toolbar's check boxes.
// A process-wide singleton.
class AlignManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged)
    Q_PROPERTY(bool left READ left WRITE setLeft NOTIFY leftChanged)
    Q_PROPERTY(bool right READ right WRITE setRight NOTIFY rightChanged)
    Q_PROPERTY(bool top READ top WRITE setTop NOTIFY topChanged)
    Q_PROPERTY(bool bottom READ bottom WRITE setBottom NOTIFY bottomChanged)
    Q_PROPERTY(bool hCenter READ hCenter WRITE setHCenter NOTIFY hCenterChanged)
    Q_PROPERTY(bool vCenter READ vCenter WRITE setVCenter NOTIFY vCenterChanged)

public:
    static AlignManager *getInstance(QObject *parent = nullptr);
    ~AlignManager() override;

    Qt::Alignment alignment() const;
    // Stores the value; for one horizontal with one vertical direction the two
    // matching flags are set as well (the other four keep their values).
    void setAlignment(Qt::Alignment alignment);
    bool left() const;
    void setLeft(bool on);
    bool right() const;
    void setRight(bool on);
    bool top() const;
    void setTop(bool on);
    bool bottom() const;
    void setBottom(bool on);
    bool hCenter() const;
    void setHCenter(bool on);
    bool vCenter() const;
    void setVCenter(bool on);

public slots:
    void refresh();

signals:
    void alignmentChanged();
    void leftChanged();
    void rightChanged();
    void topChanged();
    void bottomChanged();
    void hCenterChanged();
    void vCenterChanged();

private:
    explicit AlignManager(QObject *parent = nullptr);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Formular::Manager
