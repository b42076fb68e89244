<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context><name>Cables</name><message><source>Cables</source><translation>Cables</translation></message></context>
<context><name>Help</name><message><source>Header_GeneralOperation</source><translation>General operation</translation></message></context>
<context><name>Help</name><message><source>Header_firstSteps</source><translation>First steps</translation></message></context>
<context><name>Help</name><message><source>EnglishOnly</source><translation>Only in the English help</translation></message></context>
<context><name>Reports</name><message><source>Reports</source><translation>Reports</translation></message></context>
<context><name>Cables</name><message><source>Cables_OpenCables_2</source><translation>Open cables</translation></message></context>
<context><name>Cables</name><message><source>Cables_EnterData_13</source><translation>Enter the data</translation></message></context>
</TS>
