<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context><name>Tavora</name><message><source>AppOnly</source><translation>Only in the application catalogue</translation></message></context>
</TS>
