#pragma once

#include <QFont>
#include <QObject>

#include <memory>

namespace Report::Formular::Manager {

// The font shown in the editor toolbar and bound by the selected control's body.
// A process-wide singleton.
class FontManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString family READ family WRITE setFamily NOTIFY familyChanged)
    Q_PROPERTY(int pointSize READ pointSize WRITE setPointSize NOTIFY pointSizeChanged)
    Q_PROPERTY(bool bold READ bold WRITE setBold NOTIFY boldChanged)
    Q_PROPERTY(bool underline READ underline WRITE setUnderline NOTIFY underlineChanged)
    Q_PROPERTY(bool italic READ italic WRITE setItalic NOTIFY italicChanged)

public:
    static FontManager *getInstance(QObject *parent = nullptr);
    ~FontManager() override;

    QFont font() const;
    void setFont(const QFont &font);

    QString family() const;
    void setFamily(const QString &family);
    int pointSize() const;
    void setPointSize(int pointSize);
    // Bold is weight 75 exactly; any other weight reads as not bold.
    bool bold() const;
    void setBold(bool bold);
    bool underline() const;
    void setUnderline(bool underline);
    bool italic() const;
    void setItalic(bool italic);

public slots:
    void refresh();
    void defaultReset();

signals:
    void fontChanged();
    void familyChanged();
    void pointSizeChanged();
    void boldChanged();
    void underlineChanged();
    void italicChanged();

private:
    explicit FontManager(QObject *parent = nullptr);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Formular::Manager
