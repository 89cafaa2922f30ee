# platform/update: our software-update framework; archive signatures are checked with OpenSSL,
# feeds and archives come over Qt's verified TLS.
find_package(OpenSSL 3 REQUIRED COMPONENTS Crypto)
find_package(Qt6 REQUIRED COMPONENTS Network Concurrent)
target_link_libraries(TolvanePlatform PUBLIC Qt6::Network PRIVATE OpenSSL::Crypto Qt6::Concurrent)
