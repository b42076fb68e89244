<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Platform</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Devices</translation>
    </message>
    <message>
        <source>NextStep</source>
        <translation>Next step</translation>
    </message>
    <message>
        <source>NoDevices</source>
        <translation>No devices found</translation>
    </message>
</context>
<context>
    <name>Tavora</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Paperline</source>
        <translation>QZ Paperline</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Workflow</source>
        <translation>Workflow</translation>
    </message>
</context>
</TS>
