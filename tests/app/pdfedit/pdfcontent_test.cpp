// The content-stream layer's golden cases under the C locale.
#include "tests/app/pdfedit/pdferasecases.h"
