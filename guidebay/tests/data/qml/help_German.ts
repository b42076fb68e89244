<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context><name>Cables</name><message><source>Cables</source><translation>Kabel</translation></message></context>
<context><name>Help</name><message><source>Header_GeneralOperation</source><translation>Allgemeine Bedienung</translation></message></context>
<context><name>Reports</name><message><source>Reports</source><translation>Berichte</translation></message></context>
<context><name>Cables</name><message><source>Cables_OpenCables_2</source><translation>Kabel öffnen</translation></message></context>
<context><name>Cables</name><message><source>Cables_EnterData_13</source><translation>Daten eingeben</translation></message></context>
</TS>
