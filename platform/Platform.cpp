// The platform object comes with the foundation work.
