# app/quickpanel: the interceptor talks to the session bus (the accessibility bus's state).
find_package(Qt6 REQUIRED COMPONENTS DBus)
target_link_libraries(BrevixApp PUBLIC Qt6::DBus)
