add_library(zarn_resources INTERFACE)
