<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context><name>Tavora</name><message><source>ProgramOnly</source><translation>From the program</translation></message></context>
<context><name>Tavora</name><message><source>AppOnly</source><translation>Program's own</translation></message></context>
</TS>
