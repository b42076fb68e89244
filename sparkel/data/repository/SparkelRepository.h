#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

class TestSparkelRepository;

namespace Sparkel::Repositories {

// The texts the user entered in the workflow's pick lists (switchgear types,
// terminations, cables, test-object types), kept in the user's INI settings so
// that later runs offer them again.
class SparkelRepository : public QObject
{
    Q_OBJECT

public:
    static std::shared_ptr<SparkelRepository> Instance();
    ~SparkelRepository() override;

    void AddSwitchgear(QString const &text);
    void AddTermination(QString const &text);
    void AddCables(QString const &text);
    void AddTestObjectType(QString const &text);

    void RemoveSwitchgear(QString const &text);
    void RemoveTermination(QString const &text);
    void RemoveCable(QString const &text);
    void RemoveTestObject(QString const &text);

    QStringList SwitchgearTypes() const;
    QStringList Terminations() const;
    QStringList Cables() const;
    QStringList TestObjectTypes() const;

signals:
    void switchgearsChanged();
    void terminationschanged();
    void cablesChanged();
    void testObjectsChanged();

private:
    friend class ::TestSparkelRepository;
    explicit SparkelRepository(QObject *parent = nullptr);

    void load();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Sparkel::Repositories
