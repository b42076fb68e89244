#pragma once

#include <QObject>
#include <QtPlugin>

// A Qt plug-in of another interface: the device loader must leave it alone.
class OtherInterface
{
public:
    virtual ~OtherInterface() = default;
    virtual int answer() const = 0;
};
Q_DECLARE_INTERFACE(OtherInterface, "com.example.OtherInterface")

class OtherPlugin : public QObject, public OtherInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.example.OtherInterface")
    Q_INTERFACES(OtherInterface)

public:
    int answer() const override { return 42; }
};
